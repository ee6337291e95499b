/*
 * Runs the engine through long random series of scene changes to see that equal seeds give equal
 * results and that extreme numbers never make a velocity infinite or NaN. The meddler owns the
 * random generator and the list of objects, and draws each choice from that one generator. It acts
 * before each frame and again from contact handlers while a frame runs. A run ends by reading the
 * state, restarting the engine and returning what was read.
 */
#include <random>

#include "engine/physics/physics_fixture.h"

namespace {

/// Makes and changes a physics scene at random, in every way there is.
class Meddler {
public:
    /// With `hostile`, one number in four is one that no sound craft holds.
    Meddler(unsigned seed, bool hostile) : m_random(seed), m_hostile(hostile) {}

    void Meddle() {
        // Destroyed objects leave null references behind. They have to go first, so that the count
        // is right and Any cannot pick one.
        std::erase(m_objects, nullptr);
        // Below 10 objects it only creates, which also keeps Any from dividing by a size of zero.
        // Up to 40 it creates one time in four, and from there on it only changes what exists.
        if (m_objects.size() < 10 || (m_objects.size() < 40 && OneIn(4))) return Create();
        if (OneIn(2))
            ChangeTree(Any());
        else
            ChangeComponents(Any());
    }
    /// For handlers; they meddle only a few times a frame, or the scene would never get to move.
    void MeddleAgain() {
        // The first call in a frame finds an older frame number stored and meddles. Later calls in
        // that frame do so one time in 50.
        if (std::exchange(m_lastFrame, Time::Frame()) != Time::Frame() || OneIn(50)) Meddle();
    }

    // The list keeps its order of creation, so the states of two equal runs can be compared item
    // by item.
    std::vector<Transform> State() const {
        std::vector<Transform> state;
        for (const Ref<Object>& object : m_objects)
            if (object) state.push_back(object->LocalTransform());
        return state;
    }

private:
    struct Handler : Component, ContactHandler {
        explicit Handler(Meddler* meddler) : meddler(meddler) {}
        void OnCollision(const Collision&) override { meddler->MeddleAgain(); }
        void OnOverlapEnter(Collider&) override { meddler->MeddleAgain(); }
        void OnOverlapExit(Collider&) override { meddler->MeddleAgain(); }
        // A bare pointer, so the meddler has to outlive the objects that carry its handlers.
        Meddler* meddler;
    };

    bool OneIn(unsigned count) { return m_random() % count == 0; }
    Ref<Object> Any() { return m_objects[m_random() % m_objects.size()]; }
    float Number(float usual) {
        // Zeros, values near the limits of float, infinity and NaN, each with either sign. With
        // 3e38 even a doubling overflows.
        static constexpr float kExtremes[] = {0, 1e-30f, 1e-4f, 3e-3f, 1e3f, 9e4f, 2e6f, 3e38f, INFINITY, NAN};
        const float sign = OneIn(2) ? -1 : 1;
        if (m_hostile && OneIn(4)) return sign * kExtremes[m_random() % std::size(kExtremes)];
        // Ordinary numbers may be negative too, so sizes, radii and masses below zero occur in
        // tame runs as well.
        return sign * std::uniform_real_distribution<float>(0, usual)(m_random);
    }
    // Braces are evaluated from left to right, so x is drawn before y.
    Vec2 Point(float usual) { return {Number(usual), Number(usual)}; }

    void Create() {
        const Ref<Object> object = Object::Create("Thing", m_objects.empty() || !OneIn(3) ? Ref<Object>() : Any());
        m_objects.push_back(object);
        object->SetLocalPosition({Point(3), 0});
        // One in three gets a polygon, and half of the rest a box, so the three shapes are equally
        // likely.
        if (OneIn(3)) {
            // From 0 to 11 random corners: some outlines are too short to enclose anything, and
            // others cross themselves.
            Outline outline(m_random() % 12);
            for (Vec2& corner : outline) corner = Point(1);
            object->Add<PolygonCollider>(outline);
        } else if (OneIn(2)) {
            object->Add<BoxCollider>(Point(2));
        } else {
            object->Add<CircleCollider>(Number(1));
        }
        if (!OneIn(3)) object->Add<RigidBody>();
        if (OneIn(2)) object->Add<Handler>(this);
    }

    void ChangeTree(Ref<Object> object) {
        const std::vector<Ref<Component>> components = object->GetAll<Component>();
        const Ref<Component> component = components.empty() ? nullptr : components[m_random() % components.size()];
        switch (m_random() % 8) {
            case 0:
                return OneIn(2) ? Destroy(object) : Destroy(component);
            case 1:
                // Any may return the object itself or one below it, so impossible parents are
                // asked for as well.
                return object->SetParent(OneIn(2) ? Any() : Ref<Object>());
            case 2:
                return object->SetLocalScale({Point(2), 1});
            case 3:
                return object->SetWorldPose({Point(3), 0}, {Number(360), OneIn(2), OneIn(2)});
            case 4:
                return object->SetActive(!OneIn(3));
            case 5:
                return component ? component->SetEnabled(!OneIn(3)) : void();
            case 6:
                // Only childless objects are copied, because the children of a copy would not be
                // in the list.
                return object->ChildCount() == 0 ? m_objects.push_back(object->Copy()) : void();
            default:
                // The result is dropped; the point is to run a query among changes that no step
                // has seen yet.
                Physics::CollidersInBox(Point(3), Point(3), Number(360));
        }
    }

    void ChangeComponents(Ref<Object> object) {
        const Ref<RigidBody> body = object->GetOrAdd<RigidBody>();
        const Ref<Collider> collider = object->Get<Collider>(), other = Any()->Get<Collider>();
        // ChangeTree may have destroyed a collider. The body added above stays even when nothing
        // else is changed.
        if (!collider || !other) return;
        switch (m_random() % 12) {
            case 0:
                return body->SetKinematic(OneIn(2));
            case 1:
                return body->SetMass(Number(100));
            case 2:
                return OneIn(2) ? body->SetGravityScale(Number(2)) : body->SetAngularVelocity(Number(360));
            case 3:
                return OneIn(2) ? body->Push(Point(500)) : body->SetVelocity(Point(10));
            case 4:
                return body->MoveTo(Point(3));
            case 5:
                return collider->SetTrigger(OneIn(2));
            case 6:
                return OneIn(2) ? collider->SetOffset(Point(1)) : collider->SetMaterial({Number(1), Number(1)});
            case 7:
                // Both may be the same collider, if Any picked this object again.
                return collider->Ignore(*other);
            case 8:
                // Add, not GetOrAdd, so several joints can pile up on one object.
                return Join(*object->Add<HingeJoint>());
            case 9:
                return Tune(*object->Add<SpringJoint>());
            case 10:
                object->GetOrAdd<OneWayPlatform>()->surfaceArc = Number(360);
                return;
            default:
                object->GetOrAdd<AreaForce>()->angle = Number(360);
                object->GetOrAdd<PointForce>()->magnitude = Number(50);
                object->Get<AreaForce>()->magnitude = Number(50);
        }
    }

    void Join(Joint& joint) {
        // The object picked may have no body, or be the one that holds the joint.
        joint.SetConnectedBody(Any()->Get<RigidBody>());
        joint.SetAnchor(Point(1));
        joint.SetBodiesCollide(OneIn(2));
    }
    void Tune(SpringJoint& spring) {
        Join(spring);
        spring.SetFrequency(Number(6));
        spring.SetDampingRatio(Number(1));
        // The other half keep the distance that the spring has without being told one.
        if (OneIn(2)) spring.SetDistance(Number(3));
    }

    std::mt19937 m_random;
    bool m_hostile;
    std::vector<Ref<Object>> m_objects;
    uint64_t m_lastFrame = 0;
};

class RandomSceneTest : public PhysicsFixture {
protected:
    std::vector<Transform> Play(unsigned seed, bool hostile) {
        Meddler meddler(seed, hostile);
        // Lowers the floor, whose top is then at -3, below where objects are created in a tame
        // run.
        Floor()->object()->SetPosition({0, -4, 0});
        for (int frame = 0; frame < 400; ++frame) {
            for (int i = 0; i < 3; ++i) meddler.Meddle();
            Frames();
        }
        // Walks the whole scene rather than the meddler's list, so it reaches bodies wherever they
        // ended up in the tree.
        for (const Ref<Object>& root : Object::Roots())
            for (const Ref<RigidBody>& body : root->GetAllInChildren<RigidBody>())
                EXPECT_TRUE(IsFinite(body->Velocity())) << "seed " << seed;
        // Read before the restart, while the objects are there. The restart in turn comes while
        // the meddler lives, since handlers point to it.
        const std::vector<Transform> state = meddler.State();
        Restart();
        return state;
    }
};

TEST_F(RandomSceneTest, TheSameChangesGiveTheSameRun) {
    const std::vector<Transform> first = Play(1, false);
    // A different seed must differ, or the equality below would prove nothing. Played in between,
    // it also shows that nothing carries over into the next run.
    EXPECT_NE(Play(2, false), first);
    EXPECT_EQ(Play(1, false), first);
}

TEST_F(RandomSceneTest, NoNumberBreaksTheSimulation) {
    // The states are not compared here; the check is the one for finite velocities inside Play,
    // which names the seed that failed.
    for (unsigned seed = 1; seed <= 5; ++seed) Play(seed, true);
}

}  // namespace
