#pragma once

#include "engine/prelude.h"

namespace engine {
class BoxCollider;
class LineRenderer;
}  // namespace engine

namespace velmor::physics {

/// Stretches the line on its object from there to a target. The line shows in the editor too.
class JointLine final : public Component {
public:
    /// The middle half of the line stops bodies and drawing.
    bool useCollision = false;
    Ref<Object> target;
    Ref<BoxCollider> lineCollider;

    void UpdateCollision();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void IgnoreSiblingsOf(Ref<Object> _end);

    Ref<LineRenderer> line;
};

}  // namespace velmor::physics
