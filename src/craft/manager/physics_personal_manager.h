#pragma once

#include "craft/records/parts_storage_manager.h"

namespace velmor::physics::craft {

/// Holds the scene's craft document, and what the scene wants done when a play ends or a craft cannot be loaded.
/// Without an instance every call does nothing and gives false or null.
class PhysicsPersonalManager final : public Component {
public:
    using Document = std::shared_ptr<PartsStorageManager>;

    /// Null until the editor saves or a download provides one.
    static Document EditData() { return m_Instance ? m_Instance->m_EditData : nullptr; }
    static bool UpDateEditData(Document _document);
    static bool UpDateEditData(const Json& _craftData) { return UpDateEditData(PartsStorageManager::Load(_craftData)); }

    /// Takes the document and plays it.
    static void StartPhysicsMode(const Document& _document, Action _loadEnd);
    static void StartPhysicsMode(const Json& _craftData, Action _loadEnd);
    /// Starts the play afresh from the document.
    static void ResetPhysics(Action _loadEnd = {});

    /// A part's type is unknown, or its stored values cannot be read.
    static void SetMissingInformationProcess(const Action& _action) {
        Set(&Self::m_MissingInformationProcess, _action);
    }
    /// A part's model, or the catalogue, cannot be loaded.
    static void SetMissingAssetProcess(const Action& _action) { Set(&Self::m_MissingAssetProcess, _action); }
    /// Sets both, to hand `_tell` the message for the player.
    static void ReportLoadFailuresBy(void (*_tell)(const char* message));
    static void SetProcessCleared(const Action& _action) { Set(&Self::m_ProcessCleared, _action); }
    /// The clear banner has ended, or the player leaves a test play.
    static void SetProcessAfterCleared(const Action& _action) { Set(&Self::m_ProcessAfterCleared, _action); }

    static void StartMissingInformationProcess() { Run(&Self::m_MissingInformationProcess); }
    static void StartMissingAssetProcess() { Run(&Self::m_MissingAssetProcess); }
    static void RunProcessCleared() { Run(&Self::m_ProcessCleared); }
    static void RunProcessAfterCleared() { Run(&Self::m_ProcessAfterCleared); }

    void OnCreate() override { m_Instance = this; }

private:
    using Self = PhysicsPersonalManager;

    static void Set(Action Self::* _callback, const Action& _action);
    static void Run(Action Self::* _callback);

    static inline Ref<PhysicsPersonalManager> m_Instance;
    Document m_EditData;
    Action m_MissingInformationProcess, m_MissingAssetProcess, m_ProcessCleared, m_ProcessAfterCleared;
};

}  // namespace velmor::physics::craft
