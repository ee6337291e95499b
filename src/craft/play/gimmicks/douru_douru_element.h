#pragma once

#include "engine/prelude.h"

namespace engine {
class LineRenderer;
class SpringJoint;
}  // namespace engine

namespace velmor::physics {

class DouruDouruManager;
struct DouruDouruConnectionParam;

/// Draws the link between two balls of a soft chain.
class DouruDouruConnectionLine final : public Component {
public:
    void Init();
    /// Always white. A width of 1 suits balls of their own size, and it follows their scale.
    void StartLine(Ref<Object> _anchor0, Ref<Object> _anchor1, Color _color, float _width);
    void Stop() { isRunning = false; }

    void OnLateUpdate() override { Follow(); }

private:
    void Follow();

    Ref<LineRenderer> line;
    Ref<Object> anchor0, anchor1;
    bool isRunning = false;
    float width = 1;
};

/// On each ball of a line that has touched a DouruDouruArea.
class DouruDouruElement final : public Component {
public:
    /// Its place in the chain.
    int index = 0;
    /// The following ball, once this one has been the last of a piece.
    Ref<DouruDouruElement> next;
    /// The root of the drawn line, which its balls leave but still count as.
    Ref<Object> drawRoot;

    void Init(Ref<DouruDouruManager> _manager) { manager = _manager; }
    /// It has touched an area, and so is a piece by itself.
    bool IsCollided() const { return isCollided; }
    void EnterArea();
    void Reset() { isCollided = false; }

    /// Before the pieces are made anew: cuts its link and notes its speed.
    void Dispose();
    /// After that: hands the speed to its new piece and, if the next ball is in another, links the two.
    void Connect(DouruDouruConnectionLine& _line, const DouruDouruConnectionParam& _param);

    void OnStart() override;

private:
    Vec2 velocity{0};
    bool isCollided = false;
    Ref<DouruDouruManager> manager;
    Ref<SpringJoint> joint;
};

}  // namespace velmor::physics
