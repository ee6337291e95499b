/*
 * Tests the object tree: the life of components, handles, lookup, copying, transforms, scenes,
 * resources, restarts and time, with a short check of UTF-8 at the end. Callbacks write words into
 * a trace or count moves, and the tests compare the result with the expected order. Destroy only
 * marks an object, so the tests run a frame before they look at the effect. Creating, enabling and
 * disabling happen at once, while starting and updating wait for the frame.
 */
#include "engine/core/utf8.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

struct Tracer : Component {
    explicit Tracer(Trace* trace) : trace(trace) {}
    void OnCreate() override { trace->push_back("create"); }
    void OnEnable() override { trace->push_back("enable"); }
    void OnStart() override { trace->push_back("start"); }
    void OnUpdate() override { trace->push_back("update"); }
    void OnLateUpdate() override { trace->push_back("late"); }
    void OnDisable() override { trace->push_back("disable"); }
    void OnDestroy() override { trace->push_back("destroy"); }
    // Points to a trace owned elsewhere, which must outlive the component because OnDestroy still
    // writes to it.
    Trace* trace;
};

struct Linked : Component {
    // Remembers what the handle held at creation, which shows whether the links were set before
    // OnCreate ran.
    void OnCreate() override { insideAtCreation = inside; }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
    Ref<Object> inside, outside, insideAtCreation;
    std::vector<Ref<Component>> list;
    std::function<Ref<Object>()> stored;
    Action onDestroy;
    Transient<int> handle;
};

class ObjectTest : public EngineTest {
protected:
    // Members of this class are destroyed before those of its base. Ending the driver here means
    // that callbacks run by its teardown still find a living trace.
    ~ObjectTest() override { driver.reset(); }
    Trace Take() { return std::exchange(trace, {}); }
    Trace trace;
};

TEST_F(ObjectTest, AFrameRunsItsPhasesInOrder) {
    const auto tracer = Make<Tracer>(&trace);
    // The trace is passed as a parameter because parameters are copied into the coroutine. A
    // capture would live in the lambda, a temporary that is gone by the time the task resumes.
    tracer->StartTask([](Trace* trace) -> Task {
        co_await NextFrame();
        trace->push_back("task");
        co_await EndOfFrame();
        trace->push_back("end of frame");
    }(&trace));
    Destroy(tracer->object());
    // The handle stays valid until the end of the frame, so the doomed component still goes
    // through all its phases.
    EXPECT_TRUE(tracer);
    Frames();
    EXPECT_FALSE(tracer);
    EXPECT_THAT(trace, ElementsAre("create", "enable", "start", "update", "task", "late", "end of frame", "disable",
                                   "destroy"));
}

TEST_F(ObjectTest, AComponentComesToLifeWhenItsObjectFirstIsActive) {
    const auto parent = Object::Create("Parent");
    parent->SetActive(false);
    // Under an inactive parent nothing is called yet, not even OnCreate.
    Object::Create("Child", parent)->Add<Tracer>(&trace);
    Frames();
    EXPECT_THAT(Take(), IsEmpty());

    parent->SetActive(true);
    // Switched on and off between two frames, the component is created and enabled but never gets
    // as far as OnStart.
    parent->SetActive(false);
    Frames();
    EXPECT_THAT(Take(), ElementsAre("create", "enable", "disable"));

    // Leaving the inactive parent makes the child active. It was created earlier, so the trace
    // goes on with enable and has no second create.
    parent->Child(0)->SetParent(nullptr);
    Frames();
    EXPECT_THAT(Take(), ElementsAre("enable", "start", "update", "late"));
}

TEST_F(ObjectTest, AStaleHandleStaysNoneAndThrowsWhenUsed) {
    const auto gone = Object::Create("Gone");
    Destroy(gone);
    Frames();
    const auto successor = Object::Create("Successor");
    // The new object takes over the same slot. The old handle must still compare as none, so the
    // index alone does not identify an object.
    EXPECT_EQ(successor.Id().index, gone.Id().index);
    EXPECT_EQ(gone, nullptr);
    EXPECT_THROW(gone->Name(), std::logic_error);
}

TEST_F(ObjectTest, DestructionCallbacksMayRescueAndDestroyOthers) {
    const auto root = Object::Create("Root"), other = Object::Create("Other");
    const auto rescued = Object::Create("Rescued", root)->Add<Tracer>(&trace);
    root->Add<Linked>()->onDestroy = [=] {
        // Moving out of the dying tree during the callback saves the child, while the object
        // destroyed in the same callback is gone within the same frame.
        rescued->object()->SetParent(nullptr);
        Destroy(other);
    };
    Destroy(root);
    Frames();
    EXPECT_FALSE(other);
    EXPECT_TRUE(rescued->IsLive());
}

TEST_F(ObjectTest, WhatADestructionCallbackBringsIntoItsTreeGoesDownWithIt) {
    const auto root = Object::Create("Root");
    root->Add<Linked>()->onDestroy = [this, root] { Object::Create("Late", root)->Add<Tracer>(&trace); };
    Destroy(root);
    Frames();
    // The late object lives only inside the teardown, so it is never started or updated.
    EXPECT_THAT(Take(), ElementsAre("create", "enable", "disable", "destroy"));

    const auto other = Object::Create("Other"), outsider = Object::Create("Outsider");
    outsider->Add<Tracer>(&trace);
    other->Add<Linked>()->onDestroy = [other, outsider] { outsider->SetParent(other); };
    Destroy(other);
    // Drops the create and enable entries, so that the next trace begins with the frame itself.
    Take();
    Frames();
    // The outsider runs a normal frame first, because the callback pulls it into the dying tree
    // only at the end.
    EXPECT_THAT(Take(), ElementsAre("start", "update", "late", "disable", "destroy"));
}

TEST_F(ObjectTest, DestroyingSomeChildrenKeepsTheOthersInOrderAndCallsBackInTurn) {
    const auto parent = Object::Create("Parent");
    std::vector<Ref<Object>> children;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
        children.push_back(Object::Create(name, parent));
        children.back()->Add<Linked>()->onDestroy = [this, name] { trace.emplace_back(name); };
    }
    for (const int doomed : {4, 1, 3, 0}) Destroy(children[doomed]);
    Frames();
    // The callbacks follow the order of the Destroy calls, 4, 1, 3, 0, and not the order of the
    // children.
    EXPECT_THAT(Take(), ElementsAre("e", "b", "d", "a"));
    EXPECT_THAT(parent->Children(), ElementsAre(children[2], children[5]));
}

TEST_F(ObjectTest, LookupFindsActiveObjectsOldestFirst) {
    const auto first = Object::Create("A"), second = Object::Create("A"), third = Object::Create("A");
    // Tagging in a mixed order shows that the result is sorted by age and not by when the tag was
    // given.
    for (const auto& object : {third, first, second}) object->SetTag("T");
    EXPECT_THAT(Object::FindAllWithTag("T"), ElementsAre(first, second, third));

    first->SetName("B");
    EXPECT_EQ(Object::Find("A"), second);
    const auto linked = second->Add<Linked>();
    EXPECT_EQ(Object::FindComponent<Linked>(), linked);
    // An inactive object is left out of lookups by name, tag and component, though it keeps its
    // name and tag.
    second->SetActive(false);
    EXPECT_EQ(Object::Find("A"), third);
    EXPECT_EQ(Object::FindComponent<Linked>(), nullptr);
    Destroy(third);
    Frames();
    EXPECT_EQ(Object::Find("A"), nullptr);
    EXPECT_THAT(Object::FindAllWithTag("T"), ElementsAre(first));

    // Newcomers take the places that were given up, and a key that nobody holds any more starts afresh.
    const auto fourth = Object::Create("A"), fifth = Object::Create("A");
    // The later object is tagged first again, so the order has to come from the age of the objects
    // even where a place is reused.
    for (const auto& object : {fifth, fourth}) object->SetTag("T");
    EXPECT_THAT(Object::FindAllWithTag("T"), ElementsAre(first, fourth, fifth));
    // Setting an empty tag takes an object out of the tag lookup.
    for (const auto& object : {first, second, fourth, fifth}) object->SetTag("");
    EXPECT_THAT(Object::FindAllWithTag("T"), IsEmpty());
    fifth->SetTag("T");
    EXPECT_THAT(Object::FindAllWithTag("T"), ElementsAre(fifth));

    // Keys that nobody holds are cleared away once there are many, and those in use stay.
    for (int round = 0; round < 2; ++round) {
        const auto many = Object::Create("Many");
        // The distinct names fill the lookup with thousands of keys that become unused together
        // when their parent is destroyed. The second round repeats this after a clearing.
        for (int i = 0; i < 5000; ++i) Object::Create(fmt::format("N{}", i), many);
        EXPECT_EQ(Object::Find("N4999")->Parent(), many);
        Destroy(many);
        Frames();
        EXPECT_EQ(Object::Find("N1"), nullptr);
        // The inactive object from before is also named "A" and older, but the search passes over
        // it.
        EXPECT_EQ(Object::Find("A"), fourth);
        EXPECT_THAT(Object::FindAllWithTag("T"), ElementsAre(fifth));
    }
}

struct Piece : Component {};
struct Square final : Piece {};
struct Disc final : Piece {};

TEST_F(ObjectTest, AComponentIsFoundByItsClassAndItsBasesAlsoInACopy) {
    const auto original = Object::Create("Original");
    original->Add<Square>();
    // The copy is checked in the same way, because lookup by a base class has to work there too.
    for (const auto& object : {original, original->Copy()}) {
        EXPECT_TRUE(object->Get<Square>());
        EXPECT_TRUE(object->Get<Piece>());
        EXPECT_FALSE(object->Get<Disc>());
        EXPECT_EQ(object->GetAllInChildren<Piece>().size(), 1);
    }
}

TEST_F(ObjectTest, ChildrenTakeTheOrderGivenAndTheRestFollow) {
    const auto parent = Object::Create("Parent"), stranger = Object::Create("Stranger");
    std::vector<Ref<Object>> children;
    for (const char* name : {"A", "B", "C", "D"}) children.push_back(Object::Create(name, parent));
    const auto names = [&] {
        Trace order;
        for (const auto& child : parent->Children()) order.push_back(child->Name());
        return order;
    };

    // The stranger is skipped and not adopted. B and D are not listed, so they follow in the order
    // they had.
    parent->SetChildOrder({children[2], stranger, children[0]});
    EXPECT_THAT(names(), ElementsAre("C", "A", "B", "D"));
    EXPECT_EQ(stranger->Parent(), nullptr);
    // A list that names a child twice is refused as a whole, so D does not move to the front.
    parent->SetChildOrder({children[3], children[3]});
    EXPECT_THAT(names(), ElementsAre("C", "A", "B", "D"));
    EXPECT_TRUE(log.Contains("was given a child twice"));
}

struct MoveCounter : Component {
    void OnMoved(const Object&, Mover) override { ++moves; }
    int moves = 0;
};

TEST_F(ObjectTest, ADepthChangeReachesTheWorldBelowButNoMoveWatcher) {
    const auto parent = Object::Create("Parent"), child = Object::Create("Child", parent);
    const auto grandchild = Object::Create("Grandchild", child);
    const auto counter = grandchild->Add<MoveCounter>();
    child->SetLocalPosition({1, 0, 1});
    EXPECT_EQ(grandchild->Position(), Vec3(1, 0, 1));
    EXPECT_EQ(counter->moves, 1);

    // Once while the world below is worked out, and once while it is still stale.
    for (const float depth : {5.f, 7.f}) {
        parent->SetLocalPosition({0, 0, depth});
        EXPECT_EQ(counter->moves, 1);
    }
    // The depths add up to 7 + 1 = 8 although no watcher was told of the change.
    EXPECT_EQ(grandchild->Position(), Vec3(1, 0, 8));
    // The depth stays at 7 and only x changes, which is a move that watchers do hear about.
    parent->SetLocalPosition({2, 0, 7});
    EXPECT_EQ(counter->moves, 2);
    EXPECT_EQ(grandchild->Position(), Vec3(3, 0, 8));
}

struct BodyFollower : MoveCounter {
    // Read from the class and not from an object, so it applies to every component of this type.
    static constexpr bool kIgnoresSimulatedMoves = true;
};

TEST_F(ObjectTest, APoseFromThePhysicsStepReachesOnlyThoseThatWatchForIt) {
    const auto body = Object::Create("Body"), child = Object::Create("Child", body);
    const auto counter = child->Add<MoveCounter>();
    const auto follower = child->Add<BodyFollower>();
    EXPECT_EQ(child->Position(), Vec3(0));

    body->SetSimulatedTransform({{1, 2, 0}, {}, Vec3(1)});
    // The step moves only the body, yet the watcher on its child is told as well, since the
    // child's world pose changed with it.
    EXPECT_EQ(counter->moves, 1);
    EXPECT_EQ(follower->moves, 0);
    EXPECT_EQ(child->Position(), Vec3(1, 2, 0));
    body->SetLocalPosition({3, 2, 0});
    EXPECT_EQ(counter->moves, 2);
    // An ordinary move reaches both, so the follower missed only the pose set by the simulation.
    EXPECT_EQ(follower->moves, 1);
}

TEST_F(ObjectTest, ACopyPointsItsHandlesAtTheCopies) {
    const auto root = Object::Create("Root"), stranger = Object::Create("Stranger");
    const auto original = root->Add<Linked>();
    const auto child = Object::Create("Child", root);
    original->inside = child;
    original->outside = stranger;
    original->list = {child->Add<Linked>(), original};
    // The handle is hidden inside a stored function, and it too must lead to the copied child when
    // the copy calls it.
    original->stored = [child] { return child; };
    *original->handle = 7;
    child->SetActive(false);
    // This child is already marked for destruction when the copy is made, so the copy has one
    // child and not two.
    Destroy(Object::Create("Doomed", root));

    // The copy is placed under its own original, which must not make it copy itself.
    const auto copy = root->Copy(root)->Get<Linked>();
    ASSERT_EQ(copy->object()->ChildCount(), 1u);
    const auto childCopy = copy->object()->Child(0);
    EXPECT_NE(childCopy, child);
    EXPECT_FALSE(childCopy->ActiveSelf());
    // The handle was redirected before OnCreate ran, so a component can rely on its links from the
    // start.
    EXPECT_EQ(copy->insideAtCreation, childCopy);
    EXPECT_EQ(copy->outside, stranger);
    EXPECT_THAT(copy->list, ElementsAre(childCopy->Get<Component>(), Ref<Component>(copy)));
    EXPECT_EQ(copy->stored(), childCopy);
    // A Transient value is not carried over, so the copy starts with 0 and not with 7.
    EXPECT_EQ(*copy->handle, 0);
    EXPECT_EQ(original->stored(), child);
}

TEST_F(ObjectTest, ATreeThatCannotBeCopiedLeavesNothingBehind) {
    struct Unique : Component {
        // A unique_ptr cannot be copied, which makes the whole component impossible to copy.
        std::unique_ptr<int> resource;
    };
    const auto root = Object::Create("Root");
    Object::Create("Child", root)->Add<Unique>();
    EXPECT_THROW(root->Copy(), std::logic_error);
    // The component sits on the child, so the failure comes from within the tree, and no half-made
    // copy may stay among the roots.
    EXPECT_THAT(Object::Roots(), ElementsAre(root));
}

TEST_F(ObjectTest, ANewParentKeepsTheWorldPose) {
    // The first three parents scale both axes by the same amount, one of them mirrored, so a
    // turned child fits under them without shear.
    const Transform parents[] = {{{1, 2, 3}, {30}, {2, 2, 1}},
                                 {{-4, 0, 0}, {75, true, false}, {0.5f, 0.5f, 1}},
                                 {{0, 1, 0}, {-20, false, true}, {-3, 3, 1}},
                                 {{0, 1, 0}, {50, true, true}, {2, 5, 1}}};  // square to the child, so no shear
    for (const Transform& transform : parents) {
        const auto parent = Object::Create("Parent"), child = Object::Create("Child");
        parent->SetLocalTransform(transform);
        child->SetLocalTransform({{3, -1, 0.5f}, {40, false, true}, {1.5f, 0.25f, 1}});
        const Affine before = child->WorldMatrix();
        // The child goes under the parent and then back to no parent, and must keep its world pose
        // both times.
        for (const Ref<Object>& next : {parent, Ref<Object>()}) {
            child->SetParent(next);
            // Three points that are not on one line fix a flat affine map, so comparing them
            // compares the whole pose.
            for (const Vec2 point : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)})
                EXPECT_LT(glm::distance(child->WorldMatrix().Point(point), before.Point(point)), 1e-4f)
                    << transform.rotation.angle;
            EXPECT_EQ(child->Position().z, 0.5f);
        }
    }
}

TEST_F(ObjectTest, ATransformReadsBackExactlyAndRefusesNonsense) {
    const auto group = Object::Create("Group"), part = Object::Create("Part");
    const Transform transform{{0.1f, 0.2f, 0}, {-33.3f, true, false}, {0.7f, 1.3f, 1}};
    part->SetLocalTransform(transform);
    part->SetParent(group);
    part->SetLocalScale({NAN, 1, 1});
    part->SetPosition({INFINITY, 0, 0});
    // The part is already a child of the group, so this would close a loop. Like the two values
    // that are not finite, it is refused and leaves the part as it was.
    group->SetParent(part);
    EXPECT_EQ(part->LocalTransform(), transform);
    EXPECT_EQ(part->Path(), "Group/Part");
}

// Registered while static objects are constructed, so the path is known before the first test
// runs.
const RegisterTemplate kWired{"ObjectTest/Wired", [] {
                                  const auto root = Object::Create("Wired");
                                  const auto linked = root->Add<Linked>();
                                  // The link is set after Add, yet the scene test expects OnCreate
                                  // to see it. OnCreate therefore has to wait until the whole
                                  // template is built.
                                  linked->inside = Object::Create("Inside", root);
                                  return root;
                              }};
const RegisterScene kScene{"ObjectTestScene", [] { Instantiate("ObjectTest/Wired"); }};

TEST_F(ObjectTest, ASceneReplacesAllButKeptObjectsAndIsWiredBeforeItRuns) {
    Object::Create("Old");
    const auto kept = Object::Create("Kept");
    kept->KeepAcrossScenes();
    Scenes::Load("ObjectTestScene");
    // A scene that does not exist is reported as an error and does not displace the load requested
    // before it.
    Scenes::Load("Nowhere");
    ExpectError("Nowhere");
    Frames();
    EXPECT_EQ(Scenes::Current(), "ObjectTestScene");
    EXPECT_THAT(Object::Roots(), ElementsAre(kept, Object::Find("Wired")));
    EXPECT_EQ(Object::FindComponent<Linked>()->insideAtCreation->Name(), "Inside");
}

TEST_F(ObjectTest, BuiltInResourcesAreFoundByPathAndKind) {
    Resources::Override("ObjectTest/Plain", std::make_shared<Asset>());
    // The path exists but holds another kind of asset, so the result is empty.
    EXPECT_FALSE(Resources::Load<ObjectTemplate>("ObjectTest/Plain"));
    // Counts the plain asset and the template registered above.
    EXPECT_EQ(Resources::LoadAll("ObjectTest", IsA<Asset>).size(), 2u);
    // A folder has to match by its whole name, so leaving off one letter finds nothing.
    EXPECT_THAT(Resources::LoadAll("ObjectTes", IsA<Asset>), IsEmpty());

    const auto request = Resources::LoadAsync("ObjectTest/Wired", IsA<ObjectTemplate>);
    EXPECT_FALSE(request.IsDone());
    Frames();
    EXPECT_EQ(request.Result()->name, "Wired");
}

TEST_F(ObjectTest, ARestartForgetsAllStaticState) {
    // The static itself outlives the restart, but its value goes back to the 5 it was given. The
    // kept object shows that surviving a scene change does not mean surviving a restart.
    static Global<int> counter{5};
    ++*counter;
    const auto kept = Object::Create("Kept");
    kept->KeepAcrossScenes();
    Restart();
    EXPECT_EQ(*counter, 5);
    EXPECT_FALSE(kept);
}

TEST_F(ObjectTest, AStallCountsInFullOnlyForAStopwatch) {
    const Stopwatch stopwatch;
    driver->Skip(std::chrono::seconds(30));
    Frames();
    // The 30 seconds that were skipped and one frame of 16 ms. The frame's own time step is capped
    // at 0.1 seconds.
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 30'016);
    EXPECT_FLOAT_EQ(Time::DeltaSeconds(), 0.1f);
}

TEST(Utf8, RoundTripsAndReplacesMalformedBytes) {
    // The four characters take one, two, three and four bytes, which covers each length that UTF-8
    // has.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé線😀")), "aé線😀");
    EXPECT_EQ(DecodeUtf8("aé線😀"), U"aé線😀");
    // An overlong zero, a sequence cut short and two stray bytes. Each bad byte gives its own
    // replacement character, so two bytes always give two.
    for (const char* broken : {"\xC0\x80", "\xE7\xB7", "\x80\xFF"}) EXPECT_EQ(DecodeUtf8(broken), U"\uFFFD\uFFFD");
}

}  // namespace
