// PartsManager: its start and end, the catalogue and the models.

#include "craft/manager/parts_manager.h"

#include <fmt/chrono.h>

#include "app/dialogs/dialog_manager.h"
#include "app/state/scene_vurizoz_data.h"
#include "craft/craft_state_manager.h"
#include "craft/manager/physics_personal_manager.h"
#include "craft/resource_paths.h"
#include "craft/tags.h"
#include "editor/craft_bgm_manager.h"
#include "editor/history/history_manager.h"
#include "editor/screens/craft_mode_ui_manager.h"
#include "engine/physics/collider.h"
#include "online/connectors/craft_data_connect_loader.h"
#include "online/records/craft_slot_data.h"
#include "resman/asset_lease.h"

namespace velmor::physics::craft {
namespace {

using define::SpecalPartsUUID;
using define::Tag;
using karst::resman::res::AssetInformation;
using karst::resman::res::AssetLoadManager;

constexpr char kCatalogueRecord[] = "AssetInformation/CraftPartsMaster";
// LoadModel goes on at this count or below, so with nine loads pending a tenth may still start.
constexpr int kMaxPendingLoads = 9;

// An empty result stands for an ordinary tag; CollectUuids then lists nothing for the record
// itself.
const char* UuidOfSpecialTag(std::string_view tag) {
    if (tag == Tag::TAG_CLEAR_RANGE) return SpecalPartsUUID::PARTS_CLEAR_RANGE;
    if (tag == Tag::TAG_NOT_DRAW) return SpecalPartsUUID::PARTS_NOT_DRAW;
    if (tag == Tag::TAG_TEXT_OBJECT) return SpecalPartsUUID::PARTS_TEXT_OBJECT;
    return "";
}

// Walks depth first and lists each type once, in the order first met: a part A, then an untyped
// group of B and A, gives A, B. The members of an untyped record are still visited.
void CollectUuids(const DeployParts::List& records, PartsManager::Uuids& uuids) {
    for (const auto& record : records) {
        if (record->Uuid().empty()) record->SetUuid(UuidOfSpecialTag(record->PartsTag()));
        if (!record->Uuid().empty() && std::ranges::count(uuids, record->Uuid()) == 0) uuids.push_back(record->Uuid());
        CollectUuids(record->GroupList(), uuids);
    }
}

}  // namespace

void PartsManager::OnUpdate() {
    // The flag starts true and is cleared here, so the rest runs once, in the first update.
    if (!std::exchange(m_IsInit, false)) return;
    StartTask(LoadPartsMasterData());

    const PLAY_MODE startMode = CraftStateManager::CraftStartMode();
    const bool isStored = startMode == PLAY_MODE::LOAD_CRAFT || startMode == PLAY_MODE::LOAD_PHYSICS;
    // Only the two modes that wait for a stored craft are kept; a start mode of HISTORY, say,
    // becomes CRAFT.
    CraftStateManager::SetPlayMode(isStored ? startMode : PLAY_MODE::CRAFT);
    if (startMode != PLAY_MODE::LOAD_PHYSICS) {
        CraftModeUIManager::CheckUseSelectUI();
        CraftModeUIManager::CheckGotoPysics();
    }
    if (startMode == PLAY_MODE::LOAD_CRAFT)
        CraftDataConnectLoader::StartDownloadOwnCraftData((*SceneVurizozData::SlotData)->SlotNo);
    if (!isStored) CraftBGMManager::Instance()->StartPlayDefault();
    HistoryManager::Init();
}

void PartsManager::OnDestroy() {
    // The leases go first, so that GC no longer finds the catalogue and the models held from here.
    m_PartsMastarDataGameAsset = {};
    RemoveAllDeployGameAsset();
    AssetLoadManager::Instance()->GC();
}

std::vector<Ref<CraftParts>> PartsManager::TopLevelParts() {
    std::vector<Ref<CraftParts>> parts;
    if (!m_Instance) return parts;
    parts.reserve(GetTransform()->ChildCount());
    // Called several times a rebuild over a thousand parts, so without a snapshot of the children or a handle to each.
    GetTransform()->ForEachChild([&](const Object& child) {
        if (const Ref<CraftParts> part = child.Get<CraftParts>(); part && !child.IsDoomed()) parts.push_back(part);
    });
    return parts;
}

std::vector<Ref<CraftParts>> PartsManager::GetCraftPartsList() {
    if (!m_Instance || CraftStateManager::PlayMode() != PLAY_MODE::CRAFT) return {};
    return AllCraftParts();
}

// Needs an instance, since GetTransform() is null without one; GetCraftPartsList checks that
// first.
std::vector<Ref<CraftParts>> PartsManager::AllCraftParts() {
    auto parts = GetTransform()->GetAllInChildren<CraftParts>();
    std::erase_if(parts, [](const Ref<CraftParts>& part) { return part->IsDoomed(); });
    return parts;
}

std::string PartsManager::CreateUniqueName() {
    using namespace std::chrono;
    // Two calls at 12:00:00.123 get .123 and .124, and after the clock is set back the stamp still
    // counts up from the last one.
    static Global<sys_time<milliseconds>> lastStamp;
    // Two parts can be added within one millisecond, and undo and cords find parts by name.
    const auto stamp = *lastStamp = std::max(floor<milliseconds>(Time::Calendar()), *lastStamp + 1ms);
    // The date pattern stops at whole seconds, so the milliseconds are appended with leading
    // zeros: 5 becomes 005.
    return fmt::format("{:%Y%m%d%H%M%S}{:03}", fmt::localtime(system_clock::to_time_t(stamp)),
                       stamp.time_since_epoch().count() % 1000);
}

// Returned by value, so a caller's changes do not reach the loaded asset, which must exist because
// the result of Load is dereferenced.
PhysicsMaterial PartsManager::CreatePhysicsMaterial() {
    return *Resources::Load<PhysicsMaterial>(define::ResorcesPath::COMMON_PHYSICS_MATERIAL);
}

void PartsManager::SetNameToLayerAll(Ref<Object> _object, std::string_view _layer) {
    if (!_object) return;
    _object->SetLayer(_layer);
    for (const Ref<Object>& child : _object->Children()) child->SetLayer(_object->Layer());
}

std::optional<Rect> PartsManager::GetPosToCollider2D(Ref<Collider> _collider) {
    if (!_collider) return {};
    // Centred on the origin instead of the collider's place, so only the size comes from the
    // collider.
    return Rect::Around({0, 0}, _collider->Bounds().Size()).Grown(0.05f);
}

std::shared_ptr<brix::CraftPartsMaster> PartsManager::PartsMasterData() {
    return m_Instance ? m_Instance->m_PartsMasterData : nullptr;
}

PartsManager::PartsInformation PartsManager::GetPartsInformation(std::string_view _uuid) {
    // Null can mean no catalogue or an unknown type; LoadModel also looks at m_PartsMasterData to
    // tell them apart.
    return PartsMasterData() ? PartsMasterData()->Find(_uuid) : nullptr;
}

PartsManager::Uuids PartsManager::GetNewLoadUUIDList(const DeployParts::List& _records) {
    Uuids uuids;
    if (!m_Instance) return uuids;
    CollectUuids(_records, uuids);
    // Loaded types are dropped only after the walk, which must visit every record to fill in
    // missing types.
    std::erase_if(uuids, [](const std::string& uuid) { return m_Instance->m_DeployedGameAssetList.contains(uuid); });
    return uuids;
}

Task PartsManager::LoadPartsMasterData() {
    DialogManager::StartLoading();
    m_PartsMastarDataGameAsset = AssetLease(Resources::Load<AssetInformation>(kCatalogueRecord));
    co_await m_PartsMastarDataGameAsset.Finish();

    m_PartsMasterData = m_PartsMastarDataGameAsset.As<brix::CraftPartsMaster>();
    if (!m_PartsMasterData)
        FailLoad("Missing Asset CraftPartsMaster", PhysicsPersonalManager::StartMissingAssetProcess);
    // Set after a failure as well; otherwise LoadModel would wait for the catalogue without end.
    m_IsCatalogueSettled = true;
    DialogManager::CloseLoading();
}

Task PartsManager::LoadModel(std::string _uuid) {
    // After one failure the rest of a LoadModels list ends here, without further loads or notices.
    if (m_DeployedGameAssetList.contains(_uuid) || m_IsLoadFail) co_return;
    co_await WaitUntil([this] { return m_IsCatalogueSettled; });

    const PartsInformation information = GetPartsInformation(_uuid);
    if (m_PartsMasterData && !information)
        co_return FailLoad("Missing CraftPartsInformation UUID = " + _uuid,
                           PhysicsPersonalManager::StartMissingInformationProcess);

    co_await WaitUntil([] { return AssetLoadManager::Instance()->PendingQueueCount() <= kMaxPendingLoads; });
    AssetLease model(information ? information->parts : nullptr);
    co_await model.Finish();

    // Another task may have loaded the same type during the waits above; try_emplace then keeps
    // the existing entry.
    if (model.As<ObjectTemplate>())
        m_DeployedGameAssetList.try_emplace(_uuid, std::move(model));
    else
        FailLoad("Missing Asset UUID = " + _uuid, PhysicsPersonalManager::StartMissingAssetProcess);
}

// Takes the list by value because a coroutine keeps its parameters across waits, while a reference
// could dangle. The models load one after another, and an empty list returns before the loading
// indicator is shown.
Task PartsManager::LoadModels(Uuids _uuids) {
    if (_uuids.empty()) co_return;
    DialogManager::StartLoading();
    for (const std::string& uuid : _uuids) co_await LoadModel(uuid);
    DialogManager::CloseLoading();
}

void PartsManager::FailLoad(const std::string& _warning, void (*_notify)()) {
    Log::Warning("{}", _warning);
    m_IsLoadFail = true;
    _notify();
}

Task PartsManager::ReleaseModelIfUnused(std::string _uuid) {
    // Parts destroyed in this frame may still be among the children, so the check waits for the
    // next one.
    co_await NextFrame();
    const auto parts = object()->GetAllInChildren<PhysicsParts>();
    // During a rebuild the children do not show the whole craft, so the type counts as used even
    // if no part has it.
    const bool isUsed =
        m_Rebuild.IsRunning() || std::ranges::any_of(parts, [&](const auto& part) { return part->Uuid() == _uuid; });
    // Erasing destroys the lease, so a later LoadModel has to load the type again.
    if (!isUsed) m_DeployedGameAssetList.erase(_uuid);
    CraftModeUIManager::CheckGotoPysics();
}

}  // namespace velmor::physics::craft
