#pragma once

#include <optional>

#include "craft/craft_state_manager.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/physics_material.h"
#include "engine/prelude.h"

namespace engine {
class Camera;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace velmor::physics::craft {

/// Finger drawing. A touch lays one chain of balls, which becomes a falling body when the finger lifts; other fingers
/// are ignored meanwhile. Its object carries the drawing area, has the lines as its children, and is active only in
/// play. Without an instance the static calls do nothing and give 0.
class PhysicsDrawManager final : public Component, public PointerHandler {
public:
    enum class State { IDLE, DRAW, COMPLEMENT, UNKNOWN };
    static constexpr float CIRCLE_POS_Z = -1;

    PhysicsMaterial m_DefaultBall;
    /// The light around each ball of a line.
    std::shared_ptr<Sprite> m_Halo;

    /// Since the last reset: the lines finished, their mass, their balls, and those of these still on the field.
    static int DrawCount() { return m_Instance ? m_Instance->m_DrawCnt : 0; }
    static int DrawMass() { return m_Instance ? m_Instance->m_DrawMass : 0; }
    static int TotalDrawCount() { return m_Instance ? m_Instance->m_ToralCount : 0; }
    static int FieldDrawCount() { return m_Instance ? m_Instance->m_FieldCount : 0; }
    static void AddObjectCount(int _add);

    static void ChangeState(PLAY_MODE _mode);
    /// Removes every line. A finger that has begun one draws no more until it lifts.
    static void Reset();
    /// The balls of all lines.
    static std::vector<Ref<SpriteRenderer>> GetSphereRendererList();

    /// The last touch point made a ball.
    bool IsDrawing() const { return m_IsDrawing; }
    void ForceSuspensionDraw() { FinishLine(); }

    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    float DragThreshold() const override { return 0; }

private:
    void StartLine(Vec2 _point);
    void AddPoint(Vec3 _point);
    /// Finishes the line if something lies in the way.
    void FillGap(Vec3 _point);
    Ref<Object> CreateBall(Vec2 _point);
    void Append(Ref<Object> _ball, Ref<Object> _neighbour);
    void FinishLine();

    static inline Ref<PhysicsDrawManager> m_Instance;
    /// The finger that draws.
    std::optional<int> m_PointerID;
    /// The last touch point that made a ball.
    Vec3 m_LastPos{0};
    /// The root of the line being drawn.
    Ref<Object> m_CreateParent;
    /// The ball that the next gap is measured from.
    Ref<Object> m_PrevObject;
    /// How often the finger has come back over the line; that can make it heavier.
    int m_AddMass = 0;
    /// The line's balls, oldest first.
    std::vector<Ref<Object>> m_HistroyList;
    int m_DrawCnt = 0, m_DrawMass = 0;
    /// This touch has had its line.
    bool m_IsCreateRoot = false;
    bool m_IsDrawing = false;
    Ref<Camera> m_GameCamera;
    int m_ToralCount = 0, m_FieldCount = 0, m_TempCount = 0;
    /// No line has been finished since the field was built.
    bool m_IsReset = true;
};

/// Marks the root of a finished line, and removes the line once it has fallen out of the field.
class DrawObject final : public Component {
public:
    static constexpr int kMaxMass = 99;

    /// The root of the finished line that a ball belongs to, also after a gimmick has resized or split it.
    static Ref<Object> LineOf(const Object& _ball);

    /// The number of its balls.
    int DrawCount() const { return m_DrawCount; }
    void SetDrawCount(int _count) { m_DrawCount = _count; }
    int ObjectMass() const { return std::min(m_DrawCount, kMaxMass); }

    void OnUpdate() override;

private:
    int m_DrawCount = 0;
};

}  // namespace velmor::physics::craft
