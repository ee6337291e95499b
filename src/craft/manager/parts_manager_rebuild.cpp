// PartsManager: between the live parts and the craft document.

#include "app/dialogs/dialog_manager.h"
#include "app/sound_manager.h"
#include "craft/craft_state_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/manager/physics_personal_manager.h"
#include "craft/parts/elastic_cord_object.h"
#include "craft/parts/floor_manager.h"
#include "craft/play/goal_manager.h"
#include "craft/play/physics_mode_ui_manager.h"
#include "craft/tags.h"
#include "editor/craft_bgm_manager.h"
#include "editor/screens/craft_mode_ui_manager.h"
#include "engine/physics/rigid_body.h"

namespace velmor::physics::craft {
namespace {

using define::CONDITION;
using define::Tag;

// Writes the live craft into the craft document and builds it up again, as editable parts or as
// parts in play. Both loads go through BeginRebuild, which stops an earlier rebuild and clears the
// old parts, and then run as a task kept in m_Rebuild. After a failure m_IsLoadFail turns the
// remaining build steps into no-ops, and m_IsIncomplete blocks saving until BuildCraft has
// finished. For play the order is field and music, parts, bodies, cords and finally the goal
// check, as each step relies on the ones before it.
void ApplyField(const PartsStorageManager& document) {
    GoalManager::ParseFromJSON(document.GoalConditon());
    FloorManager::ParseFromJSON(document.FloorConditon());
}

// Other music is stopped before the craft's own starts, but not if craft music is already playing
// or muted. A document without music gets the default.
void ApplyMusic(const PartsStorageManager& document) {
    const Ref<CraftBGMManager> music = CraftBGMManager::Instance();
    if (!music->IsPlaying() && !music->IsMute()) SoundManager::StopBGM();
    if (document.BgmInfo().is_null())
        music->StartPlayDefault();
    else
        CraftBGMManager::ParseFromJSON(document.BgmInfo());
}

// Shared by the normal start in BuildPhysics and the delayed one in SetRigidBodyParam, so both
// bring a part to the same state.
void Wake(PhysicsParts& part) {
    part.SetRigidBodyParam();
    part.AddHingeAxis();
}

// Searches by tag instead of walking the list of parts, so cord ends inside groups are found too.
// It runs after the bodies are set up, because a spring acts between bodies.
void StartCords() {
    for (const Ref<Object>& object : Object::FindAllWithTag(Tag::TAG_ELASTIC_CODE)) {
        const Ref<ElasticCordObject> end = object->Get<ElasticCordObject>();
        if (!end || !end->CheckPossibleElastic()) continue;
        end->CreateLine();
        end->SetSpringJoint2D();
    }
}

/// With nothing that could leave, such a goal would hold from the start.
bool IsLeaveGoalWithoutTarget() {
    const CONDITION condition = GoalManager::ClearCondition();
    return (condition == CONDITION::LEAVE || condition == CONDITION::LEAVE_CONTINUE) &&
           !Object::FindWithTag(Tag::TAG_CLEAR_TARGET);
}

}  // namespace

// Returns false and leaves the document alone without a manager, or while a rebuild is unfinished
// or has failed. Otherwise a partly built craft could replace the complete one.
bool PartsManager::SavePartsList(const ThumbnailData& _small, const ThumbnailData& _large) {
    if (!m_Instance) Log::Info("Save Fail Instance Null");
    if (!m_Instance || m_Instance->m_IsIncomplete) return false;
    // A temporary group must not be stored as a group; this turns it back into its members before
    // the top-level records are read.
    DeselectParts();
    SortParts();

    DeployParts::List records;
    for (const Ref<CraftParts>& part : TopLevelParts()) records.push_back(part->GetDeployData());
    // Title, category and comment are not kept by the live parts, so they are carried over from
    // the previous document. For a craft without one, an empty document supplies them.
    auto previous = PhysicsPersonalManager::EditData();
    if (!previous) previous = std::make_shared<PartsStorageManager>();

    PhysicsPersonalManager::UpDateEditData(PartsStorageManager::CreateData(
        static_cast<int32_t>(AllCraftParts().size()), std::move(records), GoalManager::ToJSON(), FloorManager::ToJSON(),
        GoalManager::IsCleared(), _small.Save(), _large.Save(), previous->TitleText(), previous->CategoryTag(),
        previous->CommentText(), CraftBGMManager::ToJSON()));
    return true;
}

void PartsManager::LoadCraftPartsList() {
    if (!m_Instance) return Log::Info("Save Fail Instance Null");
    // A null document means that BeginRebuild has already gone back to craft mode, so no task is
    // started.
    if (const auto document = m_Instance->BeginRebuild())
        m_Instance->m_Rebuild = m_Instance->StartTask(m_Instance->BuildCraft(document));
}

void PartsManager::LoadPhysicsPartsList(Action _loadEnd) {
    if (!m_Instance) return;
    if (const auto document = m_Instance->BeginRebuild())
        m_Instance->m_Rebuild = m_Instance->StartTask(m_Instance->BuildPhysics(document, std::move(_loadEnd)));
}

std::shared_ptr<PartsStorageManager> PartsManager::BeginRebuild() {
    auto document = PhysicsPersonalManager::EditData();
    if (!document) {
        CraftStateManager::SetPlayMode(PLAY_MODE::CRAFT);
        return nullptr;
    }
    // A stopped task never gets to its own end, so the loading dialog it may have opened is closed
    // here.
    if (m_Rebuild.IsRunning()) {
        m_Rebuild.Stop();
        DialogManager::CloseLoading();
    }
    // Raised while the old parts still exist, so listeners can let go of them.
    onRebuild.Raise();
    DeselectParts();
    // From the last, which costs no search among its siblings.
    for (size_t index = object()->ChildCount(); index-- > 0;) {
        const Ref<Object> child = object()->Child(index);
        // The new parts have the same names, so the old ones must not be found for the rest of this frame.
        child->SetActive(false);
        Destroy(child);
    }
    // Each attempt starts without the failure of the last one, but with saving blocked until the
    // new craft is complete.
    m_IsLoadFail = false;
    m_IsIncomplete = true;
    return document;
}

// Runs a step that reads stored JSON and turns a JSON error into a load failure; other exceptions
// pass through. After an earlier failure the step is skipped, so false means that the load has
// failed, not that this step did.
bool PartsManager::ReadStored(const Action& _step) {
    try {
        if (!m_IsLoadFail) _step();
    } catch (const JsonError& error) {
        FailLoad(fmt::format("The craft cannot be read: {}", error.what()),
                 PhysicsPersonalManager::StartMissingInformationProcess);
    }
    return !m_IsLoadFail;
}

Task PartsManager::BuildCraft(std::shared_ptr<PartsStorageManager> _document) {
    co_await LoadModels(GetNewLoadUUIDList(_document->PartsList()));
    // After a failure each call returns null, so a single check behind the loop is enough.
    for (const Record& record : _document->PartsList()) AddCraftParts(record);
    if (m_IsLoadFail) co_return;
    SortParts();
    co_await NextFrame();

    // If this fails, m_IsIncomplete stays set, and a craft with half-applied goal or floor data
    // cannot be saved.
    if (!ReadStored([&] { ApplyField(*_document); })) co_return;
    m_IsIncomplete = false;
    ChangeCraftMode();
    CraftModeUIManager::CheckGotoPysics();
    CraftModeUIManager::CheckUseSelectUI();

    // The flag is reset along with the question, so the next rebuild does not ask again.
    if (PhysicsModeUIManager::IsClearEnd()) {
        DialogManager::StartDialogCheckUpload();
        PhysicsModeUIManager::ResetClearEndFlag();
    }
}

Task PartsManager::BuildPhysics(std::shared_ptr<PartsStorageManager> _document, Action _loadEnd) {
    // Placed beside the manager's object and not under it, because BeginRebuild destroys all
    // children of the manager.
    if (!m_PhysicsPartsYard) m_PhysicsPartsYard = Object::Create("PhysicsPartsYard", object()->Parent());
    // With all models cached there is no load and no wait. Otherwise play holds back until the
    // dialog is closed.
    if (Uuids uuids = GetNewLoadUUIDList(_document->PartsList()); !uuids.empty()) {
        co_await LoadModels(std::move(uuids));
        co_await WaitUntil(DialogManager::IsClose);
    }

    // Comes before the parts, since SetUpLayer reads the goal type while it builds a goal range.
    // The result can be ignored: after a failure no part is built, and the check behind the loop
    // ends the task.
    ReadStored([&] {
        ApplyField(*_document);
        GoalManager::InitState();
        ApplyMusic(*_document);
    });
    std::vector<Ref<PhysicsParts>> parts;
    for (const Record& record : _document->PartsList()) parts.push_back(AddPhysicsParts(record, object()));
    if (m_IsLoadFail) co_return;
    m_PhysicsPartsYard->SetActive(false);
    onPlayBuilt.Raise();
    co_await NextFrame();

    if (_loadEnd) _loadEnd();
    for (const Ref<PhysicsParts>& part : parts) {
        if (!part) continue;
        // With a sleeping start the bodies are held fixed until SetRigidBodyParam wakes them.
        if (m_IsStartRigidBodySleep)
            CraftRigidbodyUtil::SetIsKinematic(*part->PartsRigidbody(), true);
        else
            Wake(*part);
    }
    StartCords();
    CraftStateManager::SetPlayMode(PLAY_MODE::PHYSICS);

    // Play has already begun at this point; the goal check alone is left out.
    if (IsLeaveGoalWithoutTarget()) co_return;
    co_await NextFrame();
    co_await NextFrame();
    GoalManager::StartClearCheck();
}

void PartsManager::ChangeCraftMode() {
    if (!m_Instance) return;
    SortParts();
    CraftStateManager::SetPlayMode(PLAY_MODE::CRAFT);
}

// The pointer is cleared together with the object, so the next BuildPhysics creates a new yard and
// does not use a destroyed one.
void PartsManager::RemovePhysicsPartsYard() {
    if (m_Instance) Destroy(std::exchange(m_Instance->m_PhysicsPartsYard, nullptr));
}

void PartsManager::SetIsStartRigidBodySleep(bool _isSleep) {
    if (m_Instance) m_Instance->m_IsStartRigidBodySleep = _isSleep;
}

// The second half of a sleeping start. After a normal start BuildPhysics has already woken the
// parts, and doing it again would repeat AddHingeAxis, hence the early return.
void PartsManager::SetRigidBodyParam() {
    if (!IsStartRigidBodySleep()) return;
    for (const Ref<PhysicsParts>& part : GetTransform()->GetAllInChildren<PhysicsParts>()) Wake(*part);
    // The springs were tuned while every part was still fixed.
    for (const Ref<ElasticCordObject>& end : GetTransform()->GetAllInChildren<ElasticCordObject>())
        end->RenewalExtend();
}

}  // namespace velmor::physics::craft
