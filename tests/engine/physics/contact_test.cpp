/*
 * Checks which collision and overlap events handlers receive, how often and in what order. A
 * recorder component stores what it is told, and the tests move, rebuild, switch off or destroy
 * colliders between frames and compare the stored events. Taking the events also empties the list,
 * so each look covers only what happened since the last one.
 */
#include "engine/physics/physics_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Recorder : Component, ContactHandler {
    void OnCollision(const Collision& collision) override { collisions.push_back(collision); }
    void OnOverlapEnter(Collider& other) override {
        events.push_back("enter " + other.object()->Name());
        // Runs after the event is stored, so the record is complete even when the callback changes
        // the scene.
        if (onEnter) onEnter();
    }
    void OnOverlapStay(Collider&) override { ++stays; }
    void OnOverlapExit(Collider& other) override { events.push_back("exit " + other.object()->Name()); }

    std::vector<Collision> collisions;
    std::vector<std::string> events;
    int stays = 0;
    Action onEnter;
};

class ContactTest : public PhysicsFixture {
protected:
    static Ref<Collider> Trigger(Vec2 position, std::string name) {
        // Boxes 2 wide, so two of them on one line overlap when their centres are less than 2
        // apart.
        const Ref<Collider> collider = At(position, {}, std::move(name))->Add<BoxCollider>(Vec2(2));
        collider->SetTrigger(true);
        return collider;
    }
    std::vector<std::string> NextEvents(Ref<Recorder> recorder) {
        Frames();
        // Returns the events of earlier frames too if nobody took them, not just those of the
        // frame run here.
        return std::exchange(recorder->events, {});
    }
};

TEST_F(ContactTest, ACollisionIsReportedOnceToTheColliderItsBodyAndTheOtherSide) {
    const Ref<Collider> floor = Floor();
    const Ref<Object> part = At({3, 1}), model = At({0, 0}, part);
    // The arch is concave and stands on two feet, so it takes several convex pieces and touches
    // the floor in more than one place. That must still count as one collision.
    const Outline arch{{-1, 0}, {-0.5f, 0}, {0, 0.5f}, {0.5f, 0}, {1, 0}, {0, 2}};
    const Ref<Collider> collider = model->Add<PolygonCollider>(arch);
    part->Add<RigidBody>();
    // The bodies and shapes exist for a frame before any recorder does, so handlers added later
    // must be noticed.
    Frames();
    const Ref<Recorder> onFloor = floor->object()->Add<Recorder>(), onModel = model->Add<Recorder>(),
                        onBody = part->Add<Recorder>();
    Frames(60);
    // Each change of scale alters the shape while it stands on the floor. The contact must carry
    // over, or the count below would exceed one.
    for (int frame = 1; frame <= 10; ++frame) {
        part->SetLocalScale(Vec3(1 + 0.01f * frame));
        Frames();
    }

    for (const Ref<Recorder>& recorder : {onFloor, onModel, onBody}) {
        ASSERT_EQ(recorder->collisions.size(), 1u);
        const Collision& collision = recorder->collisions[0];
        // Own and other are seen from the receiver's side. The recorder on the body also gets the
        // child's collider as its own.
        EXPECT_EQ(collision.own, recorder == onFloor ? floor : collider);
        EXPECT_EQ(collision.other, recorder == onFloor ? collider : floor);
        EXPECT_THAT(collision.points.at(0), IsNearPoint(3, 0, 1.05));
        EXPECT_NEAR(collision.points.at(0).y, 0, 0.05);
    }
    // Lifted off the floor, the arch falls again, and this new contact is a second collision.
    part->SetPosition({3, 1, 0});
    Frames(60);
    EXPECT_EQ(onBody->collisions.size(), 2u);
}

TEST_F(ContactTest, OverlapsAreReportedBetweenAnyKindsOfBody) {
    enum Kind { Static, Kinematic, Dynamic };
    const auto give = [](Ref<Collider> collider, Kind kind) {
        // Static means no body at all. Without gravity the dynamic ones stay where they are put.
        if (kind != Static) Weightless(collider->object()->Add<RigidBody>())->SetKinematic(kind == Kinematic);
        return collider->object()->Add<Recorder>();
    };
    const std::tuple<Kind, Kind, bool> cases[] = {{Static, Dynamic, false},
                                                  {Static, Kinematic, true},
                                                  {Kinematic, Kinematic, true},
                                                  {Dynamic, Static, false},
                                                  {Static, Static, true}};
    for (const auto& [zoneKind, visitorKind, visitorIsTrigger] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", int{zoneKind}, int{visitorKind}));
        // At 2.1 the boxes are 0.1 apart and at 1.9 they overlap by 0.1, so each move crosses the
        // border by a small step.
        const Ref<Collider> visitor = Trigger({2.1f, 0}, "visitor");
        visitor->SetTrigger(visitorIsTrigger);
        const Ref<Recorder> onZone = give(Trigger({0, 0}, "zone"), zoneKind), onVisitor = give(visitor, visitorKind);
        EXPECT_THAT(NextEvents(onZone), IsEmpty());
        visitor->object()->SetPosition({1.9f, 0, 0});
        // Long enough to fall asleep.
        Frames(61);
        visitor->object()->SetPosition({2.1f, 0, 0});
        EXPECT_THAT(NextEvents(onZone), ElementsAre("enter visitor", "exit visitor"));
        EXPECT_THAT(onVisitor->events, ElementsAre("enter zone", "exit zone"));
        // Of the 61 frames, the first brings the enter and the other 60 a stay each, also for
        // sleeping bodies. The frame of the exit adds none.
        EXPECT_EQ(onZone->stays, 60);
        Destroy(onZone->object());
        Destroy(visitor->object());
        Frames();
    }
}

TEST_F(ContactTest, AnOverlapOutlastsRebuildsButNotBeingSwitchedOff) {
    const Ref<Collider> zone = Trigger({0, 0}, "zone"), ball = Trigger({1, 0}, "ball");
    const Ref<Recorder> recorder = zone->object()->Add<Recorder>();
    Fixed(zone->object()->Add<RigidBody>());
    // It overlaps the zone but belongs to the same body, so it must not show up among the events.
    At({-1, 0}, zone->object(), "same body")->Add<BoxCollider>(Vec2(0.5f));
    EXPECT_THAT(NextEvents(recorder), ElementsAre("enter ball"));

    // The new scale and the added body change the ball's shape and owner while it still overlaps,
    // which must look like one unbroken overlap.
    ball->object()->SetLocalScale({1.2f, 3, 1});
    Fixed(ball->object()->Add<RigidBody>());
    EXPECT_THAT(NextEvents(recorder), IsEmpty());

    // Off and on within one frame still ends the old overlap and begins a new one.
    ball->SetEnabled(false);
    ball->SetEnabled(true);
    EXPECT_THAT(NextEvents(recorder), ElementsAre("exit ball", "enter ball"));
    // The zone's own recorder hears no exit when its collider is switched off, only the new enter.
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    EXPECT_THAT(NextEvents(recorder), ElementsAre("enter ball"));

    Destroy(ball->object());
    // The exit still carries the name of the destroyed object, and it comes just once.
    EXPECT_THAT(NextEvents(recorder), ElementsAre("exit ball"));
    EXPECT_THAT(NextEvents(recorder), IsEmpty());
}

TEST_F(ContactTest, WhatAHandlerSwitchesOffNeitherEntersNorExits) {
    const Ref<Recorder> recorder = Trigger({0, 0}, "zone")->object()->Add<Recorder>();
    Trigger({1, 0}, "first");
    // Both boxes would enter in the same frame, and the handler of the first switches off the
    // second before its turn.
    recorder->onEnter = [second = Trigger({1, 0}, "second")] { second->SetEnabled(false); };
    Frames();
    // The events of two frames are gathered here, so a late exit of the second box would show as
    // well.
    EXPECT_THAT(NextEvents(recorder), ElementsAre("enter first"));
}

}  // namespace
