/*
 * Keeps one craft document on the scene's instance and rebuilds the physics parts from it, both to
 * start a play and to restart one. Callbacks share that instance: Set stores an action in the
 * member it is pointed at, and Run calls it later. OnCreate must therefore have set m_Instance
 * before a document or callback can be kept.
 */
#include "craft/manager/physics_personal_manager.h"

#include "craft/craft_state_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/play/clear_count.h"
#include "craft/play/goal_manager.h"
#include "craft/play/physics_draw_manager.h"

namespace velmor::physics::craft {

bool PhysicsPersonalManager::UpDateEditData(Document _document) {
    if (m_Instance) m_Instance->m_EditData = std::move(_document);
    return bool(m_Instance);
}

void PhysicsPersonalManager::StartPhysicsMode(const Document& _document, Action _loadEnd) {
    // Storing comes first, so a null document or a missing instance leaves the play mode as it
    // was, and _loadEnd is dropped without being called.
    if (!_document || !UpDateEditData(_document)) return;
    CraftStateManager::SetPlayMode(PLAY_MODE::PHYSICS);
    PartsManager::LoadPhysicsPartsList(std::move(_loadEnd));
}

void PhysicsPersonalManager::StartPhysicsMode(const Json& _craftData, Action _loadEnd) {
    StartPhysicsMode(PartsStorageManager::Load(_craftData), std::move(_loadEnd));
}

void PhysicsPersonalManager::ResetPhysics(Action _loadEnd) {
    if (!m_Instance) return;
    PhysicsDrawManager::Reset();
    GoalManager::ResetHitList();
    ClearCount::ViewClearCount(false);
    PartsManager::LoadPhysicsPartsList(std::move(_loadEnd));
}

void PhysicsPersonalManager::ReportLoadFailuresBy(void (*_tell)(const char* message)) {
    // _tell is a plain function pointer captured by value, so the stored actions can run long
    // after this call has returned. It must not be null.
    SetMissingInformationProcess([_tell] { _tell("読み込みに失敗しました\n対象のパーツの情報が存在しません。"); });
    SetMissingAssetProcess([_tell] { _tell("読み込みに失敗しました\n対象のファイルが存在しません。"); });
}

void PhysicsPersonalManager::Set(Action Self::* _callback, const Action& _action) {
    if (m_Instance) *m_Instance.*_callback = _action;
}

void PhysicsPersonalManager::Run(Action Self::* _callback) {
    // A copy, since the action may set another.
    if (const Action action = m_Instance ? *m_Instance.*_callback : nullptr) action();
}

}  // namespace velmor::physics::craft
