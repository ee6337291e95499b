// PartsManager: from a record to a live part.

#include "app/bridges/device_utility.h"
#include "app/state/scene_vurizoz_data.h"
#include "craft/craft_state_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/parts/elastic_cord_object.h"
#include "craft/play/goal_manager.h"
#include "craft/play/hit_check_wall.h"
#include "craft/tags.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "online/records/craft_slot_data.h"

namespace velmor::physics::craft {
namespace {

using define::Tag;

/// That version of the app drew a text part this far from the part's position.
constexpr char CRAFT_VERSION[] = "1.8.0";
// In play this shifts the model inside the part. In the editor it moves the part itself, unless
// the running app is that very version.
constexpr Vec3 TEXIT_POSITION_1_8_0_VERSION{0, -0.2f, 0};

std::string AppVersion() { return karst::vantaplugin::device::DeviceUtility::Instance().GetAppVersionName(); }

// Without slot data the answer is no. The comparison is exact, so a later or earlier version does
// not count.
bool IsTextAdjustPosition() {
    const auto slot = *SceneVurizozData::SlotData;
    return slot && slot->AppVersion == CRAFT_VERSION;
}

// Goal ranges and texts go to OTHER_LAYER, all else to QUESTION_LAYER, and the pieces of the model
// follow the part. The object must carry its tag by now, since the choice depends on it.
void SetUpLayer(const PhysicsParts& part) {
    Object& object = *part.object();
    const bool isGoalRange = object.Tag() == Tag::TAG_CLEAR_RANGE;
    const bool blocksDrawing = !isGoalRange && object.Tag() != Tag::TAG_TEXT_OBJECT;
    object.SetLayer(blocksDrawing ? define::Layer::QUESTION_LAYER : define::Layer::OTHER_LAYER);

    const Ref<Object> model = part.PrefabParts();
    if (!model) return;
    model->ForEachInTree([&](Object& piece) { piece.SetLayer(object.Layer()); });
    // The goal type is read once, while the part is built, which is why BuildPhysics applies the
    // stored goal before it adds parts.
    if (isGoalRange)
        model->Add<HitCheckWall>()->SelectClearInRange(GoalManager::GetClearType() == define::GOAL_TYPE::RANGE);
}

// A null hit action is skipped; the other sub-records are handed on as they are. SetCord runs in
// the editor only, and after the cord data has been set.
void ApplySubRecords(PhysicsParts& part, const DeployParts& record, bool isInEditor) {
    if (!record.HitAction().is_null()) part.SetHitAction(record.HitAction());
    part.SetElasticCord(record.ElasticCord(), isInEditor);
    if (isInEditor && part.ElasticCord()) part.ElasticCord()->SetCord();
    part.SetPointEffectorPatams(record.PointEffectorData());
    part.SetAreaEffectorPatams(record.AreaEffectorData());
    part.SetPhysicsMaterial(record.PhysicsMaterialInfo());
}

}  // namespace

// Without a parent the part goes under the manager. AddPhysicsParts hands its parent on unchanged,
// so there the caller has to choose one.
Ref<CraftParts> PartsManager::AddCraftParts(const Record& _record, Ref<Object> _parent) {
    return m_Instance ? m_Instance->Build<CraftParts>(_record, _parent ? _parent : GetTransform()) : nullptr;
}

Ref<PhysicsParts> PartsManager::AddPhysicsParts(const Record& _record, Ref<Object> _parent) {
    return m_Instance ? m_Instance->Build<PhysicsParts>(_record, _parent) : nullptr;
}

// Records and uuids are taken by value because the coroutine still needs them after it has waited.
// If loading fails, Build returns null for each record and the loop adds nothing.
Task PartsManager::AddCraftPartsToLoadAsset(DeployParts::List _records, Uuids _uuids) {
    const Ref<PartsManager> manager = m_Instance;
    if (!manager || manager->m_IsLoadFail) co_return;
    co_await manager->StartTask(manager->LoadModels(std::move(_uuids)));
    for (const Record& record : _records) AddCraftParts(record);
}

// The common path for editor and play parts; the type of Part picks the Finish overload. The
// result is null after a load failure, for a uuid without a cached model, or when Finish refuses.
// A record without a uuid is built without a model.
template <class Part>
Ref<Part> PartsManager::Build(const Record& _record, Ref<Object> _parent) {
    const auto cached = m_DeployedGameAssetList.find(_record->Uuid());
    const bool hasModel = cached != m_DeployedGameAssetList.end();
    if (m_IsLoadFail || (!hasModel && !_record->Uuid().empty())) return {};

    const Ref<Object> object = Object::Create(_record->ObjectName(), _parent);
    const Ref<Part> part = object->Add<Part>();
    const Ref<Object> model = hasModel ? cached->second.As<ObjectTemplate>()->Instantiate(object) : nullptr;
    if (model) {
        model->SetName(_record->Uuid());
        // The model sits at the origin of the part, so position, turn and scale come from the
        // part's object alone.
        model->SetLocalTransform({});
    }
    part->Settings(model, _record);
    part->TextInit(_record->TextMessage());
    part->ChangeColor();
    _record->SetTransformParam(*object, true);
    SetUpLayer(*part);

    bool isFinished = false;
    // Two kinds of failure meet here. ReadStored returns false when the stored data is unreadable,
    // which stops the whole load; isFinished stays false when this part cannot be used. Either way
    // the half-built object is discarded.
    if (ReadStored([&] { isFinished = Finish(*part, *_record); }) && isFinished) return part;
    // Deactivated as well, as in BeginRebuild, so that it is not found for the rest of the frame.
    object->SetActive(false);
    Destroy(object);
    return {};
}

// Calls Build, which calls Finish, which comes back here, so groups can be nested. A member that
// cannot be built is left out and the rest go on, but a load failure ends the whole tree.
template <class Part>
bool PartsManager::BuildMembers(Part& _part, const DeployParts& _record) {
    for (const Record& record : _record.GroupList()) {
        const Ref<Part> member = Build<Part>(record, _part.object());
        if (m_IsLoadFail) return false;
        if (!member) continue;
        // A cord end stored among the members is attached to the part instead of grouped, so it
        // stays out of GroupList.
        if (member->ElasticCord() && record->PartsTag() == Tag::TAG_ELASTIC_CODE)
            member->ElasticCord()->ConnectCord(&_part);
        else
            _part.GroupList().push_back(member->object());
    }
    return true;
}

// The size comes from the text's bounds or from the sprite. A model that offers neither is
// refused, which drops this part without marking the load as failed. Without a model there is
// nothing to measure.
bool PartsManager::Finish(CraftParts& _part, const DeployParts& _record) {
    if (const Ref<Object> model = _part.PrefabParts()) {
        const Ref<TextRenderer> text = model->GetInChildren<TextRenderer>();
        if (text && _record.PartsTag() == Tag::TAG_TEXT_OBJECT) {
            _part.CraftDataInit(text->LocalBounds());
            PlaceTextInEditor(_part);
        } else if (const Ref<SpriteRenderer> sprite = model->Get<SpriteRenderer>()) {
            _part.CraftDataInit(sprite->sprite, model->LocalScale());
        } else {
            return false;
        }
    }
    if (!BuildMembers(_part, _record)) return false;
    // Also under a part that is no group: a member that could be selected could be saved twice, or hold its holder.
    for (const Ref<CraftParts>& member : _part.Members<CraftParts>()) member->UseSelectCollider(false, false);
    // Follows BuildMembers, because the group is set up from members that must already be there.
    if (_record.PartsTag() == Tag::TAG_GROUP) _part.InitCraftGroup();
    ApplySubRecords(_part, _record, true);
    return true;
}

// A text is shifted through its model, so the position of the part itself stays as stored. Members
// come before the group set-up, and the sub-records last.
bool PartsManager::Finish(PhysicsParts& _part, const DeployParts& _record) {
    if (_record.PartsTag() == Tag::TAG_TEXT_OBJECT && _part.PrefabParts()) {
        // The editor has already moved the parts of a craft that it opened.
        const bool isStoredWithOffset =
            CraftStateManager::CraftStartMode() != PLAY_MODE::LOAD_CRAFT && IsTextAdjustPosition();
        if (isStoredWithOffset || AppVersion() == CRAFT_VERSION)
            _part.PrefabParts()->SetLocalPosition(TEXIT_POSITION_1_8_0_VERSION);
    }
    if (!BuildMembers(_part, _record)) return false;
    if (_record.PartsTag() == Tag::TAG_GROUP) _part.InitPhysicsGroup();
    ApplySubRecords(_part, _record, false);
    return true;
}

void PartsManager::PlaceTextInEditor(const CraftParts& _part) {
    // Read and cleared before any return, so the flag cannot carry over to a stored text that is
    // built next.
    const bool isNew = std::exchange(IsAddParts, false);
    Log::Info("{}", AppVersion());
    if (AppVersion() == CRAFT_VERSION) return _part.PrefabParts()->SetLocalPosition(TEXIT_POSITION_1_8_0_VERSION);

    // What comes back from play or from the undo list has been moved once already.
    const PLAY_MODE mode = CraftStateManager::PlayMode();
    if (isNew || mode == PLAY_MODE::CHANGE || mode == PLAY_MODE::HISTORY || !IsTextAdjustPosition()) return;
    Object& object = *_part.object();
    // The offset passes through the part's matrix, so it turns and scales with the text: unturned
    // at scale 2, y = 3 becomes 2.6. The old z is kept because it is the drawing depth.
    object.SetPosition({object.WorldMatrix().Point(TEXIT_POSITION_1_8_0_VERSION), object.Position().z});
}

}  // namespace velmor::physics::craft
