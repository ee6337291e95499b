// PartsManager: selection, drawing order, groups, deletion, cords and the temporary test.

#include "craft/craft_state_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/parts/elastic_cord_object.h"
#include "craft/play/hit_action_object.h"
#include "craft/tags.h"
#include "editor/history/history_manager.h"
#include "editor/selection/select_cursor.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

namespace velmor::physics::craft {
namespace {

using define::Tag;

// Edits the craft on screen: what is selected, what lies in front, what belongs together, and a
// trial run of the physics. The operations start from the part held by SelectCursor and report
// changes to HistoryManager. Deselecting dissolves a temporary group, so code that needs its
// members reads them first, and code that needs plain parts deselects first. SortParts gives out
// depths and SelectParts then brings its part to the front, so they run in that order.
// SelectPartsTempPhysiscs starts a trial and TempPhysiscsReturnCraft must end it.
constexpr size_t kDistinctDepths = 480;

void SetDepth(Object& object, float depth) { object.SetLocalPosition({Vec2(object.LocalPosition()), depth}); }

// Concerns the colliders of the model, not the one used for selecting. A trial switches them on,
// and its end switches them off again.
void UseModelColliders(const CraftParts& part, bool isUse) {
    // A text stops nothing in play either.
    if (!part.PrefabParts() || part.object()->Tag() == Tag::TAG_TEXT_OBJECT) return;
    for (const Ref<Collider>& collider : part.PrefabParts()->GetAllInChildren<Collider>(Search::All))
        collider->SetEnabled(isUse);
}

// Whichever end is found, the work is done on the one marked LinkParant, so the cord gets its line
// and spring from the same end each time. Without a cord, or with one that cannot act, nothing
// happens.
void StartCordBelow(const Object& part) {
    Ref<ElasticCordObject> end = part.GetInChildren<ElasticCordObject>();
    if (end && !end->GetElasticCordData().LinkParant) end = end->LinkObject();
    if (!end || !end->CanAct()) return;
    end->CreateLine();
    end->SetSpringJoint2D();
}

}  // namespace

// Null, the part already selected, and calls outside craft mode are ignored.
void PartsManager::SelectParts(Ref<CraftParts> _parts) {
    const Ref<CraftParts> previous = SelectCursor::GetSelectParts();
    if (!_parts || _parts == previous || CraftStateManager::PlayMode() != PLAY_MODE::CRAFT) return;
    // The gesture so far is recorded while the previous part is still selected, since releasing
    // that part may dissolve a temporary group.
    SelectCursor::RecordGesture();
    if (previous) previous->ReleaseSelect();
    SelectCursor::SelectParts(_parts);
    // Sorted parts start at depth 2, so 0 puts the selection in front of them.
    SetDepth(*_parts->object(), 0);
}

// Releases each top-level part and not just the selected one, so no other part is left in its
// selected state.
void PartsManager::DeselectParts() {
    if (!m_Instance) return;
    SelectCursor::RecordGesture();
    for (const Ref<CraftParts>& part : TopLevelParts()) part->ReleaseSelect();
    SelectCursor::DeselectParts();
}

// The smallest part comes to the front, so that a large one does not cover it. Areas of 30, 10 and
// 20 get the depths 6, 2 and 4. With no parts left, the cursor is closed instead.
void PartsManager::SortParts() {
    if (!m_Instance) return;
    const auto parts = TopLevelParts();
    if (parts.empty()) return SelectCursor::StartCloseCursor();

    // By keys taken once: a part's area is some way off in memory, and a craft can have a thousand parts.
    struct Entry {
        int32_t area;
        CraftParts* part;
    };
    std::vector<Entry> entries;
    entries.reserve(parts.size());
    for (const Ref<CraftParts>& part : parts) {
        part->UpDateAreaSize();
        entries.push_back({part->AreaSize(), part.get()});
    }
    // Stable, so parts of equal area keep their order and do not swap places from one call to the
    // next.
    std::ranges::stable_sort(entries, {}, &Entry::area);

    std::vector<Ref<Object>> order;
    order.reserve(entries.size());
    for (size_t place = 0; place < entries.size(); ++place) {
        CraftParts& part = *entries[place].part;
        order.push_back(part.object());
        // The first part gets 2 and the 480th gets 960; any later ones share 960, which keeps the
        // depth bounded however large the craft is.
        SetDepth(*part.object(), static_cast<float>(std::min(place + 1, kDistinctDepths) * 2));
        if (part.ElasticCord()) part.ElasticCord()->SetViewFrame(true);
    }
    GetTransform()->SetChildOrder(order);
}

// Here the depth follows from the tag and not from the size, and x and y come from the record. The
// frames of the cords stay hidden until the next SortParts shows them.
void PartsManager::SortPartsToCapture() {
    for (const Ref<CraftParts>& part : TopLevelParts()) {
        Object& object = *part->object();
        object.SetLocalPosition({Vec2(part->GetDeployData()->Position()), DeployParts::DepthOf(object.Tag())});
        if (part->ElasticCord()) part->ElasticCord()->SetViewFrame(false);
    }
}

void PartsManager::TempGrouping(std::vector<Ref<Object>> _members) {
    if (!m_Instance) return;
    const Ref<Object> object =
        CraftParts::CreateChild(CreateUniqueName() + define::NameTag::NAME_GROUP, GetTransform());
    const Ref<CraftParts> group = object->Add<CraftParts>();
    // The members are handed over before sorting, so the group is measured with its content.
    group->InitGroupTemp(std::move(_members));
    SortParts();
    SelectParts(group);
}

void PartsManager::SetGroupParts() {
    const Ref<CraftParts> group = SelectCursor::GetSelectParts();
    if (!group) return;
    group->SetPhysicsMaterial({});
    if (group->object()->Tag() != Tag::TAG_GROUP_TEMP) return;
    // Made a real group before its record is read, so the history gets the finished group and not
    // the temporary one.
    group->InitCraftGroup();
    HistoryManager::SetHistoryGroup(group->GetDeployDataList());
    SelectCursor::Reselect();
}

void PartsManager::ReleaseGroupParts() {
    const Ref<CraftParts> group = SelectCursor::GetSelectParts();
    if (!group || group->object()->Tag() != Tag::TAG_GROUP) return;

    // The group's hit action ends with the group, so the actions of its members are switched on
    // again. Cord ends among them are detached.
    group->SetHitAction(nullptr);
    for (const Ref<CraftParts>& member : group->Members<CraftParts>()) {
        if (member->HitAction()) member->HitAction()->SetIsUse(true);
        member->ChangeColor();
        if (member->ElasticCord()) member->ElasticCord()->DisconnectCord();
    }
    // As a temporary group it is recorded as its members, and deselecting dissolves it.
    group->object()->SetTag(Tag::TAG_GROUP_TEMP);
    HistoryManager::SetHistoryGroup(group->GetDeployDataList());
    DeselectParts();
    SortParts();
}

void PartsManager::DeleteSelectParts() {
    const Ref<CraftParts> selected = SelectCursor::GetSelectParts();
    if (!m_Instance || !selected) return;
    SelectCursor::RecordGesture();

    // If the partner is not connected, the cord goes as a whole and both ends are recorded;
    // otherwise the record covers the selected part alone. The records are read before the
    // deletion, while the parts still exist.
    const bool isFreeCord = selected->CordPartner() && !selected->CordPartner()->IsConnected();
    const DeployParts::List records = isFreeCord ? selected->GetDeployDataWithPartner() : selected->GetDeployDataList();
    if (isFreeCord) HistoryManager::SetTemporarily(records);
    HistoryManager::SetHistoryToDelete(records);
    SelectCursor::DeleteSelectParts();
    SelectCursor::StartCloseCursor();
    SortParts();
    m_Instance->StartTask(m_Instance->ReleaseModelIfUnused(selected->Uuid()));
}

// Deselecting first dissolves a temporary group, so the list holds the actual parts. The history
// is written before they are destroyed, and the models go last, when these parts no longer need
// them.
void PartsManager::AllDeleteParts() {
    if (!m_Instance) return;
    DeselectParts();
    const auto parts = TopLevelParts();
    HistoryManager::SetHistoryToAllDelete(parts);
    for (const Ref<CraftParts>& part : parts) Destroy(part->object());
    m_Instance->RemoveAllDeployGameAsset();
}

// Without a lead part to attach to, nothing happens. Both records are read before ConnectCord
// changes the link.
void PartsManager::ConnectCord(Ref<ElasticCordObject> _cordEnd) {
    const Ref<CraftParts> part = _cordEnd ? _cordEnd->GetLeadCraftParts() : nullptr;
    if (!part) return;
    HistoryManager::SetHistoryConnectCord(part->GetDeployData(), _cordEnd->Parts()->GetDeployData());
    _cordEnd->ConnectCord(part);
    SelectParts(part);
}

// Unlike in ConnectCord, the records are read afterwards, because DisconnectCordAll is what tells
// which ends were attached.
void PartsManager::DisconnectCord(Ref<CraftParts> _parts) {
    if (!_parts) return;
    DeployParts::List ends;
    for (const Ref<CraftParts>& end : _parts->DisconnectCordAll()) ends.push_back(end->GetDeployData());
    HistoryManager::SetHistoryDisconnectCord(_parts->GetDeployData(), ends);
    DeselectParts();
    SortParts();
}

void PartsManager::SelectPartsTempPhysiscs() {
    const Ref<CraftParts> selected = SelectCursor::GetSelectParts();
    if (!m_Instance || !selected) return;
    const bool isMultiple = selected->object()->Tag() == Tag::TAG_GROUP_TEMP;
    // Taken before DeselectParts, which would dissolve the temporary group and its member list. A
    // single part becomes a list of one.
    m_Instance->m_TempPhysicsList = isMultiple ? selected->Members<CraftParts>() : std::vector{selected};
    DeselectParts();
    SortParts();

    // Only the tested parts get their body settings and hinge axis. The loop after this gives
    // model colliders to the others too, so the tested parts have something to hit.
    for (const Ref<CraftParts>& part : m_Instance->m_TempPhysicsList) {
        part->SetRigidBodyParam();
        part->AddHingeAxis();
    }
    for (const Ref<CraftParts>& part : AllCraftParts()) {
        part->UseSelectCollider(false, false);
        UseModelColliders(*part, true);
    }
    StartCordBelow(*selected->object());
}

void PartsManager::TempPhysiscsReturnCraft() {
    if (!m_Instance) return;
    const Ref<Object> root = GetTransform();
    // Springs too: one left behind would pull in the next test, even after its cord was detached.
    for (const Ref<Joint>& joint : root->GetAllInChildren<Joint>()) {
        // The body at the other side of a hinge is the axis made for the trial, so it goes too.
        // For a spring it can be a real part, which must stay.
        if (joint.As<HingeJoint>() && joint->ConnectedBody()) Destroy(joint->ConnectedBody()->object());
        Destroy(joint);
    }
    for (const Ref<RigidBody>& body : root->GetAllInChildren<RigidBody>())
        CraftRigidbodyUtil::SetIsKinematic(*body, true);
    for (const Ref<CraftParts>& part : AllCraftParts()) {
        // Members of a group stay unselectable, as Finish left them; just the direct children of
        // the manager can be picked again.
        if (part->object()->Parent() == root) part->UseSelectCollider(true, false);
        UseModelColliders(*part, false);
    }

    DeployParts::List records;
    // The list is emptied as it is read, and parts that no longer exist are skipped. What gets
    // recorded is where the trial left each part.
    for (const Ref<CraftParts>& part : std::exchange(m_Instance->m_TempPhysicsList, {}))
        if (part) records.push_back(part->GetDeployData());
    HistoryManager::SetHistorys(records);
}

}  // namespace velmor::physics::craft
