#pragma once

#include "craft/parts/craft_parts.h"
#include "devtools/found_in_scene.h"
#include "devtools/gimmick_inspector.h"
#include "engine/ui/dropdown.h"

namespace velmor::physics::devext {

/// The panel in which a developer gives gimmicks to the part that was selected when it opened. Only its own button
/// closes it. Whenever the editor's bar shows again the body is hidden, and a panel that was open then takes a second
/// press to open again.
class GimmickEditor final : public FoundInScene<GimmickEditor> {
public:
    /// Their options are the values of GimmickType and of DrawShapeType.
    Ref<ui::Dropdown> selector, drawShape;
    Ref<ui::Toggle> dontCollisionEachObjects;
    /// The panel's body.
    Ref<Object> editor;
    Ref<ui::Area> root;
    Ref<ui::Text> partsNameDisplay;

    /// Opens or closes it; it does not open without a selection.
    void SwitchState();
    void OnGimmickSelected() { CreateGimmickInspector(selector->Value()); }
    void OnDrawShapeSelected();
    void OnDontCollisionEachObjectsChanged();
    /// Takes the form into the set, and writes the set.
    void Save();
    /// Is written by the next Save.
    void Remove();
    void ClearData();

    void OnOpenInspector();
    void UpdateSelectItem(const Object& _part);
    void CreateGimmickInspector(int _type);
    /// Also from each member of a group to the member in its place; then writes the set.
    static void Copy(CraftParts& _source, CraftParts& _destination);
    /// The destination keeps what it has of a type.
    static void CopyGimmick(const CraftParts& _source, const CraftParts& _destination);

    void OnStart() override;

private:
    void Close();
    void DisposeInspector();

    Ref<CraftParts> currentParts;
    /// Not in the set until it has been saved.
    Assignment editInfo;
    std::unique_ptr<GimmickInspector> inspector;
    /// It is open.
    bool state = false;
};

/// Hides its target whenever it is enabled itself.
class GimmickActivator final : public Component {
public:
    Ref<Object> target;

    void OnEnable() override { target->SetActive(false); }
};

}  // namespace velmor::physics::devext
