#pragma once

#include <map>

#include "craft/catalogue/craft_parts_master.h"
#include "craft/parts/craft_parts.h"
#include "craft/records/parts_storage_manager.h"
#include "engine/core/event.h"
#include "resman/asset_lease.h"

namespace velmor::physics::craft {

/// Owns the placed parts, which are its object's children: builds them from records, edits them, and saves them as the
/// craft document. Editor and play use different parts, so going from one to the other saves and rebuilds them all.
/// Without an instance every call does nothing and gives false or none.
///
/// Its code is split by topic over parts_manager*.cpp.
class PartsManager final : public Component {
public:
    using PartsInformation = std::shared_ptr<brix::CraftPartsInformation>;
    using Record = std::shared_ptr<DeployParts>;
    using Uuids = std::vector<std::string>;

    /// For the development tools: the parts are about to be replaced; those of a play have been built.
    Event<> onRebuild, onPlayBuilt;

    /// The parts root.
    static Ref<Object> GetTransform() { return m_Instance ? m_Instance->object() : nullptr; }
    static bool IsPartsDeployed() { return m_Instance && GetTransform()->ChildCount() > 0; }
    /// The editor parts directly under the root, in drawing order, less those being destroyed.
    static std::vector<Ref<CraftParts>> TopLevelParts();
    /// Every editor part, members included; empty unless the play mode is CRAFT.
    static std::vector<Ref<CraftParts>> GetCraftPartsList();
    /// The local time to the millisecond; never the same twice.
    static std::string CreateUniqueName();
    static PhysicsMaterial CreatePhysicsMaterial();
    /// The object and its direct children.
    static void SetNameToLayerAll(Ref<Object> _object, std::string_view _layer);
    static std::optional<Rect> GetPosToCollider2D(Ref<Collider> _collider);

    /// Both are null until the catalogue has loaded.
    static std::shared_ptr<brix::CraftPartsMaster> PartsMasterData();
    static PartsInformation GetPartsInformation(std::string_view _uuid);
    /// The types among these records and their members whose models are not loaded. Fills in the type of special
    /// parts that were stored without one.
    static Uuids GetNewLoadUUIDList(const DeployParts::List& _records);

    /// Build one record, whose models must be loaded, under the root or `_parent`. None when that fails.
    static Ref<CraftParts> AddCraftParts(const Record& _record, Ref<Object> _parent = {});
    static Ref<PhysicsParts> AddPhysicsParts(const Record& _record, Ref<Object> _parent);
    /// Loads those models, then builds the records as editor parts.
    static Task AddCraftPartsToLoadAsset(DeployParts::List _records, Uuids _uuids);
    /// Adds a new part of a type, with the parts that come with it, in the middle of the view; one undo entry.
    static void AddPartsToLoadAsset(PartsInformation _information);

    static void SelectParts(Ref<CraftParts> _parts);
    static void DeselectParts();
    /// Puts smaller parts in front, so that each can be reached.
    static void SortParts();
    /// Orders the parts as play does, for a thumbnail; SortParts undoes it.
    static void SortPartsToCapture();

    /// Makes these parts one temporary group and selects it.
    static void TempGrouping(std::vector<Ref<Object>> _members);
    /// These act on the selection, and each makes its undo entry.
    static void SetGroupParts();
    static void ReleaseGroupParts();
    static bool ReplicateSelectParts();
    static bool ReplicateSelectElasticCord();
    static void DeleteSelectParts();
    static void AllDeleteParts();
    /// Attaches a cord end to the part it lies over.
    static void ConnectCord(Ref<ElasticCordObject> _cordEnd);
    static void DisconnectCord(Ref<CraftParts> _parts);

    /// Makes the parts the current document. False, leaving the document as it is, unless they are the whole craft as
    /// editor parts: so during a rebuild, after one has failed, and in play.
    static bool SavePartsList(const ThumbnailData& _small = {}, const ThumbnailData& _large = {});
    /// Rebuild every part from the current document, over several frames; a later request replaces one under way.
    static void LoadCraftPartsList();
    static void LoadPhysicsPartsList(Action _loadEnd = {});
    static void ChangePhysicsMode() { LoadPhysicsPartsList(); }
    static void ChangeCraftMode();
    static void RemovePhysicsPartsYard();

    /// Keeps every part fixed at the start of a play until SetRigidBodyParam, which the first drawn line calls.
    static bool IsStartRigidBodySleep() { return m_Instance && m_Instance->m_IsStartRigidBodySleep; }
    static void SetIsStartRigidBodySleep(bool _isSleep);
    static void SetRigidBodyParam();

    /// Lets the selection move where it stands in the editor; at the end it stays where it has come to.
    static void SelectPartsTempPhysiscs();
    static void TempPhysiscsReturnCraft();

    void OnCreate() override { m_Instance = this; }
    void OnUpdate() override;
    void OnDestroy() override;

private:
    using AssetLease = karst::resman::res::AssetLease;

    static std::vector<Ref<CraftParts>> AllCraftParts();

    Task LoadPartsMasterData();
    Task LoadModel(std::string _uuid);
    /// Behind the loading indicator, if there are any.
    Task LoadModels(Uuids _uuids);
    void FailLoad(const std::string& _warning, void (*_notify)());
    Task ReleaseModelIfUnused(std::string _uuid);
    void RemoveAllDeployGameAsset() { m_DeployedGameAssetList.clear(); }

    template <class Part>
    Ref<Part> Build(const Record& _record, Ref<Object> _parent);
    template <class Part>
    bool BuildMembers(Part& _part, const DeployParts& _record);
    bool Finish(CraftParts& _part, const DeployParts& _record);
    bool Finish(PhysicsParts& _part, const DeployParts& _record);
    void PlaceTextInEditor(const CraftParts& _part);

    Task AddFromList(PartsInformation _information);
    /// Among a type and all that come with it.
    std::optional<std::string> FirstMissingModel(const brix::CraftPartsInformation& _information) const;
    void AddDependencies(const brix::CraftPartsInformation& _information, DeployParts::List& _added);
    Ref<CraftParts> AddParts(const brix::CraftPartsInformation& _information);

    /// Clears the field for a rebuild. Null, and the editor's turn, when there is no document.
    std::shared_ptr<PartsStorageManager> BeginRebuild();
    /// Runs a step that reads stored values; one that cannot be read fails the load.
    bool ReadStored(const Action& _step);
    Task BuildCraft(std::shared_ptr<PartsStorageManager> _document);
    Task BuildPhysics(std::shared_ptr<PartsStorageManager> _document, Action _loadEnd);

    static inline Ref<PartsManager> m_Instance;
    std::vector<Ref<CraftParts>> m_TempPhysicsList;
    bool m_IsStartRigidBodySleep = false;
    /// Exists from the first build of a play until the return to the editor.
    Ref<Object> m_PhysicsPartsYard;
    AssetLease m_PartsMastarDataGameAsset;
    std::shared_ptr<brix::CraftPartsMaster> m_PartsMasterData;
    /// The catalogue has loaded or failed to.
    bool m_IsCatalogueSettled = false;
    bool m_IsInit = true;
    /// Stops every build that is under way.
    bool m_IsLoadFail = false;
    /// The loaded models, by part type.
    std::map<std::string, AssetLease, std::less<>> m_DeployedGameAssetList;
    /// The text part being built comes from the parts list, not from a stored craft.
    bool IsAddParts = false;
    TaskHandle m_Rebuild;
    /// The children are not the editor parts of a whole craft.
    bool m_IsIncomplete = false;
};

}  // namespace velmor::physics::craft
