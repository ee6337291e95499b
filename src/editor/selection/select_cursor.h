#pragma once

#include "engine/prelude.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

class CraftParts;
class SelectActionBase;

/// Holds the editor's one selection (a part, a fixed group or a temporary group) and shows the action buttons around
/// it. Change the selection through PartsManager. Without an instance every call does nothing and gives false or none.
class SelectCursor final : public Component {
public:
    static constexpr char kCloseState[] = "Base Layer.SelectCursor_Close";

    /// What a gesture changes.
    enum class Changed { Nothing, Selection, BothCordEnds };

    /// That of its canvas, unless it is set.
    Ref<Camera> m_UICamera;

    static bool IsSelect();
    static bool IsSelect(Ref<CraftParts> _parts);
    static Ref<CraftParts> GetSelectParts() { return m_Instance ? m_Instance->m_Parts : nullptr; }
    /// A finger is down on the selected part.
    static bool IsPush() { return m_Instance && m_Instance->m_IsPush; }
    static void SetIsPush(bool _isPush);
    /// It stands in the UI camera's world.
    static Ref<Object> GetTransform() { return m_Instance ? m_Instance->object() : nullptr; }

    /// The caller has released the previous selection.
    static void SelectParts(Ref<CraftParts> _parts);
    /// Moves the cursor to the selection and shows the buttons that suit it.
    static void Reselect();
    static void DeselectParts();
    /// Destroys the selection, and the free partner of a cord end. The caller records that and closes the cursor.
    static void DeleteSelectParts();

    /// A gesture is changing the selection.
    static void NoteGesture(Changed _changed = Changed::Selection);
    /// Makes the undo entry for what was noted, if anything was. It is due when the finger lifts, and before a second
    /// finger does anything else to the selection.
    static void RecordGesture();

    static void StartCloseCursor();
    /// Showing makes a cursor if the scene has none.
    static void SetActive(bool _isActive);
    /// The end of the close animation.
    void CloseCursor() { object()->SetActive(false); }

    void OnCreate() override;
    void OnStart() override;

private:
    void GatherActions();

    static inline Ref<SelectCursor> m_Instance;
    Ref<CraftParts> m_Parts;
    std::vector<Ref<SelectActionBase>> m_ActionList;
    Ref<Animator> m_Animator;
    bool m_IsPush = false;
    Changed m_Unrecorded = Changed::Nothing;
};
