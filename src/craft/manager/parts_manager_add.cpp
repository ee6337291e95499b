// PartsManager: new parts from the parts list, and copies.

#include "craft/craft_state_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/parts/area_effector_object.h"
#include "craft/parts/elastic_cord_object.h"
#include "craft/parts/point_effector_object.h"
#include "craft/tags.h"
#include "editor/history/history_manager.h"
#include "editor/selection/select_cursor.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"

namespace velmor::physics::craft {
namespace {

using define::NameTag;
using define::SpecalPartsUUID;
using define::Tag;

// Turns an entry of the parts list into live parts with their companions, and duplicates the
// selection. For a new part, a coroutine first loads the missing models of the whole set, then
// fills a record with the type's values, has AddCraftParts build it and adds the dependencies
// recursively. Copies skip the record and clone the live object. Both ways end at HistoryManager,
// which gets all the parts of one action together. Apart from a drag copy, new parts are sorted
// first and selected last, because sorting would overwrite the depth that selection sets.
constexpr float kNewZonePower = 250;

// Data needs a Power field and ConvertJson. The other fields keep the defaults of their type, so a
// fresh zone differs from a default one in its strength alone.
template <class Data>
Json NewZone() {
    Data data;
    data.Power = kNewZonePower;
    return data.ConvertJson();
}

// Swaps the plain tag for a special one and fills in the sub-record that goes with it. It has to
// run after SetUuid, which it reads, and after TAG_PARTS is set, which would otherwise overwrite
// the special tag. A uuid that matches nothing leaves an ordinary part.
void SetUpSpecialPart(DeployParts& record) {
    const std::string& uuid = record.Uuid();
    if (uuid == SpecalPartsUUID::PARTS_CLEAR_RANGE) {
        record.SetPartsTag(Tag::TAG_CLEAR_RANGE);
    } else if (uuid == SpecalPartsUUID::PARTS_NOT_DRAW) {
        record.SetPartsTag(Tag::TAG_NOT_DRAW);
    } else if (uuid == SpecalPartsUUID::PARTS_TEXT_OBJECT) {
        record.SetPartsTag(Tag::TAG_TEXT_OBJECT);
        record.SetTextMessage("テキストを入力");
        Log::Info("追加");
    } else if (uuid == SpecalPartsUUID::PARTS_ELASTIC_CORD) {
        record.SetPartsTag(Tag::TAG_ELASTIC_CODE);
        // Default cord data is enough at this point: the second end does not exist yet, and
        // AddElasticCord creates and links it once the first is built.
        record.SetElasticCord(ElasticCordData().ConvertJson());
    } else if (uuid == SpecalPartsUUID::PARTS_POINT_EFFECTPOR_A || uuid == SpecalPartsUUID::PARTS_POINT_EFFECTPOR_B) {
        record.SetPartsTag(Tag::TAG_POINT_EFFECTER);
        record.SetPointEffectorData(NewZone<PointEffectorData>());
    } else if (uuid == SpecalPartsUUID::PARTS_AREA_EFFECTPOR) {
        record.SetPartsTag(Tag::TAG_AREA_EFFECTER);
        record.SetAreaEffectorData(NewZone<AreaEffectorData>());
    }
}

// The drop point must already be relative to the manager, whose child the part becomes. The type's
// own offset is added to it: dropped at (2, 1) with an offset of (0, 0.5), the part starts at (2,
// 1.5).
std::shared_ptr<DeployParts> NewRecord(const brix::CraftPartsInformation& type, Vec3 dropPoint) {
    auto record = std::make_shared<DeployParts>();
    record->SetPartsTag(Tag::TAG_PARTS);
    record->SetObjectName(PartsManager::CreateUniqueName());
    record->SetUuid(type.uuid);
    record->SetPosition(dropPoint + type.position);
    record->SetScale(type.scale);
    record->SetRotation(type.rotation);
    record->SetIsKinematic(type.isKinematic);
    record->SetWeight(type.mass);
    record->SetGravityScale(type.gravityScale);
    record->SetCenterPoint(type.centerPoint);

    // Stored as JSON like the material of a saved part, so ApplySubRecords can treat new and
    // loaded records alike.
    PhysicsMaterialData surface;
    surface.Bounciness = type.bounsiness;
    surface.Friction = type.friction;
    record->SetPhysicsMaterialInfo(surface.ConvertJson());
    SetUpSpecialPart(*record);
    return record;
}

/// Names two ends after `name` and makes them one cord.
void PairUp(ElasticCordObject& first, ElasticCordObject& second, const std::string& name) {
    first.object()->SetName(name + "_A");
    second.object()->SetName(name + "_B");
    // Both ends drop their old link before either gets a new one, and the lines come last, when
    // each end knows its partner.
    first.ForgetLink();
    second.ForgetLink();
    first.UpdateLinkObject(&second);
    second.UpdateLinkObject(&first);
    first.CreateLine();
    second.CreateLine();
}

// One list entry yields two ends. The copy is taken before the first end is moved or made the
// lead, so both start from the same spot and the flag is set on the first alone. From x = 4 they
// go to 5 and 3.
void AddElasticCord(const CraftParts& firstEnd) {
    const Ref<Object> first = firstEnd.object(), second = first->Copy(first->Parent());
    first->SetPosition(first->Position() + Vec3(1, 0, 0));
    second->SetPosition(second->Position() - Vec3(1, 0, 0));
    firstEnd.ElasticCord()->SetLinkParant(true);
    // The name is passed as a copy because PairUp renames the first end before it composes the
    // second name; a reference to the live name could give X_A_B instead of X_B.
    PairUp(*firstEnd.ElasticCord(), *second->Get<ElasticCordObject>(), std::string(first->Name()));
}

// A rotation about x or y counts as mirroring, not as an angle, and is folded into z: mirroring in
// x adds 180, mirroring in y negates the sum. So (180, 0, 30) gives 210, (0, 180, 30) gives -30,
// and both together give -210.
void PlaceDependency(CraftParts& part, const brix::DependencyInformation& dependency) {
    const bool mirrorX = dependency.rotation.x != 0, mirrorY = dependency.rotation.y != 0;
    const float angle = (dependency.rotation.z + (mirrorX ? 180.f : 0.f)) * (mirrorY ? -1.f : 1.f);
    Object& object = *part.object();
    object.SetLocalScale(dependency.scale);
    // The offset is added to the place AddParts chose, the middle of the screen plus the type's
    // own position.
    object.SetPosition(object.Position() + dependency.position);
    object.SetLocalRotation({angle});
    part.UpdateReversal(mirrorX, mirrorY);
    part.UpDateFrameLine();
}

/// Up and to the right of the original, or the other way at the edge of what can be reached.
Vec3 ReplicatedPos(Vec3 source) {
    // Each axis moves by 0.5, or back by 0.5 if the step would pass the limit. For x, 17.5 gives
    // exactly 18 and is kept, while 17.8 would give 18.3 and becomes 17.3.
    const auto step = [](float value, float limit) { return value + 0.5f > limit ? value + 0.5f - 1 : value + 0.5f; };
    return {step(source.x, 18), step(source.y, 14), 0};
}

// Temporary and finished groups share a suffix. Tags not listed, the effectors among them, get
// none, so such a copy has just its unique name.
const char* NameSuffixOf(std::string_view tag) {
    if (tag == Tag::TAG_GROUP_TEMP || tag == Tag::TAG_GROUP) return NameTag::NAME_GROUP;
    if (tag == Tag::TAG_CLEAR_RANGE) return NameTag::NAME_CLEAR_RANGE;
    if (tag == Tag::TAG_NOT_DRAW) return NameTag::NAME_NOT_DRAW;
    if (tag == Tag::TAG_TEXT_OBJECT) return NameTag::NAME_TEXT;
    if (tag == Tag::TAG_ELASTIC_CODE) return NameTag::NAME_ELASTIC;
    return "";
}

/// A drag copy stays behind where the dragged part is now; any other stands beside it.
Ref<CraftParts> ReplicateParts(const Object& source, bool isDragCopy) {
    const Ref<Object> copy = source.Copy(PartsManager::GetTransform());
    for (const auto& guide : copy->GetAllInChildren<AreaEffectorDirectionDisplay>()) Destroy(guide->object());
    copy->SetName(PartsManager::CreateUniqueName() + NameSuffixOf(source.Tag()));
    // Depth 0.5 lies between the selected part at 0 and the sorted parts, which start at 2, so a
    // drag copy is right behind the dragged part and in front of the rest. Another copy has depth
    // 0 until SortParts assigns one.
    copy->SetLocalPosition(isDragCopy ? Vec3(Vec2(source.LocalPosition()), 0.5f)
                                      : ReplicatedPos(source.LocalPosition()));
    Log::Info("{}", copy->Name());

    const Ref<CraftParts> part = copy->Get<CraftParts>();
    part->ReplicateInit();
    return part;
}

}  // namespace

// The information is moved into the coroutine, whose by-value parameter keeps it alive across the
// loads.
void PartsManager::AddPartsToLoadAsset(PartsInformation _information) {
    if (m_Instance && _information) m_Instance->StartTask(m_Instance->AddFromList(std::move(_information)));
}

Task PartsManager::AddFromList(PartsInformation _information) {
    // Every model first: an edit made between two parts of a set would be recorded before the set's own entry.
    while (!m_IsLoadFail) {
        // Searched again after each load, so a model that several parts of the set share is not
        // requested again once it is there.
        const std::optional<std::string> missing = FirstMissingModel(*_information);
        if (!missing) break;
        co_await LoadModel(*missing);
    }
    const Ref<CraftParts> part = AddParts(*_information);
    if (!part) co_return;

    // A cord consists of two parts, so the record of the partner belongs to the same history
    // entry.
    DeployParts::List added = part->GetDeployDataWithPartner();
    AddDependencies(*_information, added);
    if (added.size() == 1)
        HistoryManager::SetHistoryToAdd(added.front());
    else
        HistoryManager::SetHistoryToAdds(added);
}

// Depth first: the type itself, then each dependency with its own dependencies. They must not form
// a cycle, or the recursion here and in AddDependencies would not end.
std::optional<std::string> PartsManager::FirstMissingModel(const brix::CraftPartsInformation& _information) const {
    if (!m_DeployedGameAssetList.contains(_information.uuid)) return _information.uuid;
    for (const brix::DependencyInformation& dependency : _information.dependencies)
        if (auto missing = FirstMissingModel(*dependency.parts)) return missing;
    return {};
}

// One list is passed through the recursion, so the caller can record the set at once. A dependency
// that cannot be added is skipped with everything below it, while its siblings go on.
void PartsManager::AddDependencies(const brix::CraftPartsInformation& _information, DeployParts::List& _added) {
    for (const brix::DependencyInformation& dependency : _information.dependencies) {
        const Ref<CraftParts> part = AddParts(*dependency.parts);
        if (!part) continue;
        PlaceDependency(*part, dependency);
        // AddParts selected the part before it was scaled, moved and turned, so the cursor has to
        // take it up again.
        SelectCursor::Reselect();
        // Read after placement, so that the history holds the final transform.
        std::ranges::copy(part->GetDeployDataWithPartner(), std::back_inserter(_added));
        AddDependencies(*dependency.parts, _added);
    }
}

Ref<CraftParts> PartsManager::AddParts(const brix::CraftPartsInformation& _information) {
    // The player may have left the editor's main screen while the model was loading.
    if (!m_DeployedGameAssetList.contains(_information.uuid) || CraftStateManager::PlayMode() != PLAY_MODE::CRAFT)
        return {};

    const Vec2 center = Camera::Main()->ScreenToWorld(Display::Size() / 2);
    const Record record = NewRecord(_information, Vec3(center, 0) - object()->Position());
    // Set before the build, because PlaceTextInEditor uses it up there to tell a new text from a
    // stored one.
    IsAddParts = record->PartsTag() == Tag::TAG_TEXT_OBJECT;
    m_IsLoadFail = false;
    const Ref<CraftParts> part = AddCraftParts(record);
    if (!part) return {};

    if (part->ElasticCord()) AddElasticCord(*part);
    SortParts();
    SelectParts(part);
    return part;
}

// While the selection is being pushed, it stays selected and the copy is left behind; otherwise
// the copy becomes the selection. Returns false without a manager or a selection.
bool PartsManager::ReplicateSelectParts() {
    const Ref<CraftParts> source = SelectCursor::GetSelectParts();
    if (!m_Instance || !source) return false;
    const bool isDragCopy = SelectCursor::IsPush();
    if (!isDragCopy) SelectCursor::RecordGesture();
    const Ref<CraftParts> copy = ReplicateParts(*source->object(), isDragCopy);

    // The move made so far is recorded before the copy is added, so the history keeps the order of
    // events.
    if (isDragCopy) HistoryManager::SetHistorys(source->GetDeployDataList());
    HistoryManager::SetHistoryToAdds(copy->GetDeployDataList());
    if (isDragCopy) {
        HistoryManager::SetTemporarily(source->GetDeployDataList());
        // Only the selection may be a temporary group.
        copy->ReleaseSelect();
    } else {
        SortParts();
        SelectParts(copy);
    }
    return true;
}

// Needs a cord end that has a partner. Each end is copied beside its own original, so the cord
// keeps its length unless just one end is turned back at the limit.
bool PartsManager::ReplicateSelectElasticCord() {
    const Ref<CraftParts> selected = SelectCursor::GetSelectParts();
    if (!m_Instance || !selected || !selected->CordPartner()) return false;
    SelectCursor::RecordGesture();

    const Ref<CraftParts> first = ReplicateParts(*selected->object(), false);
    const Ref<CraftParts> second = ReplicateParts(*selected->CordPartner()->object(), false);
    // ReplicateParts gave each copy a name of its own; one shared base replaces both.
    PairUp(*first->ElasticCord(), *second->ElasticCord(), CreateUniqueName());
    HistoryManager::SetHistoryToAdds(first->GetDeployDataWithPartner());
    SortParts();
    SelectParts(first);
    return true;
}

}  // namespace velmor::physics::craft
