#pragma once

#include <optional>

#include "engine/physics/rigid_body.h"

class b2Joint;
struct b2JointDef;

namespace engine {

/// Ties the body on its own object to another. It does nothing while either body is missing or switched off.
class Joint : public Component {
public:
    Ref<RigidBody> ConnectedBody() const { return m_connected; }
    void SetConnectedBody(Ref<RigidBody> body);
    /// Where it holds its own body, in the object's space.
    Vec2 Anchor() const { return m_anchor; }
    void SetAnchor(Vec2 anchor);
    /// Whether the two bodies collide with each other; at first they do not.
    void SetBodiesCollide(bool collide);

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Has it made anew before the next step.
    void Invalidate();
    Vec2 WorldAnchor() const { return object()->WorldMatrix().Point(m_anchor); }
    /// A point of a body's object in the space of the simulated body.
    static Vec2 InBodySpace(const RigidBody& body, Vec2 point);

private:
    friend class Simulation;

    struct State {
        b2Joint* joint = nullptr;
        /// Of the two bodies it was made for.
        std::pair<uint64_t, uint64_t> revisions;
        bool listed = false;
    };

    /// Makes the simulated joint from `common`, which names the two bodies.
    virtual b2Joint* Build(const b2JointDef& common, Vec2 anchor) = 0;
    void Sync();
    void Remove();
    /// Box2D starts each step from the impulse of the last. In a joint that is torn or whirled about, that impulse can
    /// grow until it is no number; making the joint anew clears it.
    bool IsRunningAway() const;

    Ref<RigidBody> m_connected;
    Vec2 m_anchor{0};
    bool m_bodiesCollide = false;
    Transient<State> m_state;
};

/// A pin that the two bodies turn about freely. It holds the connected body where the anchor lies when the joint first
/// takes effect.
class HingeJoint final : public Joint {
private:
    b2Joint* Build(const b2JointDef& common, Vec2 anchor) override;

    /// In the space of the connected body's object.
    std::optional<Vec2> m_pin;
};

/// Pulls or pushes two anchors to a distance.
class SpringJoint final : public Joint {
public:
    /// Where it holds the connected body, in the space of that body's object.
    void SetConnectedAnchor(Vec2 anchor);
    /// The rest distance, which may be 0. Unless it is set, it is the anchors' distance: the present one until the
    /// joint first takes effect, and that one from then on.
    float Distance() const;
    void SetDistance(float distance);
    /// Swings a second, whatever the masses; 0 makes a rigid link.
    float Frequency() const { return m_frequency; }
    void SetFrequency(float frequency);
    /// 0 swings on, 1 comes to rest without overshooting.
    void SetDampingRatio(float ratio);

private:
    b2Joint* Build(const b2JointDef& common, Vec2 anchor) override;

    Vec2 m_connectedAnchor{0};
    std::optional<float> m_distance;
    float m_frequency = 1, m_dampingRatio = 0;
};

}  // namespace engine
