/*
 * Edits the gimmicks of one part through a form and hands them to the GimmickManager. Opening
 * takes the selected part and settles on a type; choosing a type fetches or makes the part's
 * record and builds an inspector from it. Save moves the form's content into the record and writes
 * the set, while Copy works on the stored records without the form.
 */
#include "devtools/gimmick_editor.h"

#include "craft/manager/parts_manager.h"
#include "devtools/gimmick_manager.h"
#include "editor/selection/select_cursor.h"

namespace velmor::physics::devext {
namespace {

GimmickManager& Store() { return *GimmickManager::Instance(); }

Assignment NewAssignment(const Object& part, GimmickType type) {
    Assignment info = std::make_shared<PartsGimmickInfo>();
    // The class matters as well as the type: QuestionGimmickInfo::Add picks its list by the class
    // of the record.
    if (type == GimmickType::Extra) {
        const auto extra = std::make_shared<ExtraGimmickInfo>();
        extra->extraType = ExtraGimmickDetector::GetExtraType(part);
        info = extra;
    }
    info->partsId = part.Name();
    info->type = type;
    return info;
}

}  // namespace

void GimmickEditor::OnStart() {
    partsNameDisplay->text = "none";
    // An option's position is cast to the enumeration, so the order must match it: HPObject is
    // option 3 and value 3.
    selector->SetOptions({"None", "Extra", "ScaleSwicth", "HPObject", "PlatformEffector", "ThroughObject"});
    drawShape->SetOptions({"Sphere", "Rect", "Star"});
}

void GimmickEditor::SwitchState() {
    if (state) return Close();
    if (!SelectCursor::GetSelectParts()) return;
    state = true;
    editor->SetActive(true);
    OnOpenInspector();
}

void GimmickEditor::Close() {
    if (!std::exchange(state, false)) return;
    editor->SetActive(false);
    DisposeInspector();
    // Cleared before the selector is reset, so that CreateGimmickInspector, should the reset lead
    // to it, finds no part and builds nothing.
    currentParts = nullptr;
    selector->SetValue(0);
}

void GimmickEditor::DisposeInspector() {
    // The member is emptied first, so a repeated call does nothing.
    if (const auto shown = std::exchange(inspector, nullptr)) shown->Dispose();
}

void GimmickEditor::OnOpenInspector() {
    dontCollisionEachObjects->SetOn(Store().Data().dontCollisionEachObjects);
    drawShape->SetValue(static_cast<int>(Store().Data().drawShapeData.type));
    currentParts = SelectCursor::GetSelectParts();
    const auto information = craft::PartsManager::GetPartsInformation(currentParts->Uuid());
    partsNameDisplay->text = information ? information->partsName : currentParts->object()->Name();
    UpdateSelectItem(*currentParts->object());
}

void GimmickEditor::UpdateSelectItem(const Object& _part) {
    GimmickType type = GimmickType::None;
    // An area in the part's model wins over stored gimmicks, but only for a part outside any
    // group. Otherwise the last stored record decides, and with none the type stays None. `_part`
    // must be the object of currentParts, whose groups are looked at.
    if (ExtraGimmickDetector::GetExtraType(_part) != ExtraGimmickType::None && currentParts->GroupList().empty())
        type = GimmickType::Extra;
    else if (const auto stored = Store().GetPartsGimmickList(_part.Name()); !stored.empty())
        type = stored.back()->type;
    selector->SetValue(static_cast<int>(type));
    // Called directly, so that the form is rebuilt even if the selector already stood at this
    // type, as after Remove.
    OnGimmickSelected();
}

void GimmickEditor::CreateGimmickInspector(int _type) {
    if (!currentParts) return;
    const Object& part = *currentParts->object();
    editInfo = Store().GetGimmick(part.Name(), GimmickType{_type});
    if (!editInfo) editInfo = NewAssignment(part, GimmickType{_type});

    DisposeInspector();
    // An Extra comes from the model, so the selector is locked while one is shown.
    selector->SetEnabled(editInfo->type != GimmickType::Extra);
    inspector = GimmickInspectorFactory::Create(*editInfo);
    // With no form, Save does not add editInfo to the set.
    if (!inspector) return;
    inspector->Create(root);
    inspector->LoadFromJSON(editInfo->json);
}

void GimmickEditor::OnDrawShapeSelected() { Store().SetDrawShapeType(DrawShapeType{drawShape->Value()}); }

void GimmickEditor::OnDontCollisionEachObjectsChanged() {
    Store().SetDontCollisionEachObjects(dontCollisionEachObjects->IsOn());
}

void GimmickEditor::Save() {
    if (inspector) {
        // The text is filled in after the record is added, which relies on the set sharing this
        // record and not holding a clone.
        Store().AddGimmick(editInfo);
        editInfo->json = inspector->StoreToJSON();
    }
    // Also runs without a form, so that an earlier Remove is written.
    Store().SaveData();
}

void GimmickEditor::Remove() {
    if (editInfo) Store().RemoveGimmick(editInfo);
    if (currentParts) UpdateSelectItem(*currentParts->object());
}

void GimmickEditor::ClearData() {
    Store().ClearData();
    Store().SaveData();
}

void GimmickEditor::Copy(CraftParts& _source, CraftParts& _destination) {
    CopyGimmick(_source, _destination);
    const auto sources = _source.Members<CraftParts>(), destinations = _destination.Members<CraftParts>();
    // Members are paired by position, and the surplus of the longer list is left out: 3 sources
    // and 2 destinations give 2 copies.
    for (size_t i = 0; i < std::min(sources.size(), destinations.size()); ++i)
        CopyGimmick(*sources[i], *destinations[i]);
    Store().SaveData();
}

void GimmickEditor::CopyGimmick(const CraftParts& _source, const CraftParts& _destination) {
    for (const Assignment& info : Store().GetGimmick(_source.object()->Name())) {
        // A clone is needed because partsId changes next; a shared record would move the source's
        // gimmick to the destination. Clone is virtual, so an Extra keeps its extraType.
        const Assignment copy = info->Clone();
        copy->partsId = _destination.object()->Name();
        Store().AddGimmick(copy);
    }
}

}  // namespace velmor::physics::devext
