/*
 * Records each edit of the craft as a before and after pair in one list with an index into it.
 * Edits of existing parts take their before side from the snapshot, and nearly all edits leave a
 * new snapshot behind. Add is the single place where entries go in, so the trimming, the index and
 * the edited mark are handled there.
 */
#include "editor/history/history_manager.h"

#include "craft/parts/craft_parts.h"
#include "craft/play/goal_manager.h"
#include "editor/screens/craft_mode_ui_manager.h"

using velmor::physics::craft::GoalManager;

HistoryManager& HistoryManager::Instance() {
    static Global<HistoryManager> m_Instance;
    return *m_Instance;
}

std::shared_ptr<const CraftHistory> HistoryManager::GetHistory(int _index) {
    // Right after an edit the index equals the size, so asking for the entry at the index gives
    // null: there is nothing to redo.
    return _index >= 0 && _index < HistorySize() ? Instance().m_HistoryList[_index] : nullptr;
}

void HistoryManager::Init() {
    Instance().m_HistoryList.clear();
    SetHistoryIndex(-1);
    SetIsEdited(false);
}

void HistoryManager::ResetHistory() {
    Instance().m_HistoryList.clear();
    Instance().m_Temporarily.reset();
    SetHistoryIndex(-1);
    CraftModeUIManager::ButtonHistoryActive(false);
}

// An empty list still makes a snapshot, one without parts; ResetHistory is what removes it.
void HistoryManager::SetTemporarily(const Records& _records) { Instance().m_Temporarily.emplace(_records); }

void HistoryManager::SetHistoryToAdds(const Records& _records) {
    Instance().Add(ACTION_TYPE::ADD, {}, {_records});
    SetTemporarily(_records);
}

void HistoryManager::SetHistoryToDelete(const Records& _records) {
    if (!Instance().m_Temporarily) return;
    Instance().Add(ACTION_TYPE::DELETE, {_records}, {});
    SetTemporarily({});
}

void HistoryManager::SetHistoryToAllDelete(const std::vector<Ref<CraftParts>>& _parts) {
    CraftHistory::HistoryData prev;
    for (const Ref<CraftParts>& part : _parts) prev.AddParts(part->GetDeployData());
    Instance().Add(ACTION_TYPE::ALL_DELETE, std::move(prev), {});
    SetTemporarily({});
}

void HistoryManager::SetHistorySetting(Json _prevGoal, Json _prevFloor, Json _prevBgm, Json _nextGoal, Json _nextFloor,
                                       Json _nextBgm) {
    // The values are matched by position to PartsList, GoalCondition, FloorContidion and BgmId, so
    // the order of those fields matters. The snapshot is left as it was.
    Instance().Add(ACTION_TYPE::SETTING, {{}, std::move(_prevGoal), std::move(_prevFloor), std::move(_prevBgm)},
                   {{}, std::move(_nextGoal), std::move(_nextFloor), std::move(_nextBgm)});
}

void HistoryManager::SetHistoryConnectCord(const Record& _parts, const Record& _cordEnd) {
    // The records describe the parts while apart, so they are the before side here and the after
    // side when disconnecting.
    Instance().Add(ACTION_TYPE::CONNECT_CORD, {.ConnectParts = _parts, .ConnectCordList = {_cordEnd}}, {});
    SetTemporarily({});
}

void HistoryManager::SetHistoryDisconnectCord(const Record& _parts, const Records& _cordEnds) {
    Instance().Add(ACTION_TYPE::DISCONNECT_CORD, {}, {.ConnectParts = _parts, .ConnectCordList = _cordEnds});
    SetTemporarily({});
}

void HistoryManager::AddChange(ACTION_TYPE _type, const Records& _records) {
    if (!m_Temporarily || _records.empty()) return;
    // Moving the snapshot's contents out is fine because the next line replaces it.
    Add(_type, std::move(m_Temporarily->PrevData), {_records});
    SetTemporarily(_records);
}

void HistoryManager::Add(ACTION_TYPE _type, CraftHistory::HistoryData _prev, CraftHistory::HistoryData _next) {
    const auto entry = std::make_shared<CraftHistory>();
    entry->ActionType = _type;
    entry->PrevData = std::move(_prev);
    entry->NextData = std::move(_next);

    // Drops the undone entries. With five entries and the index at 3, entries 3 and 4 go, the new
    // one becomes entry 3 and the index ends at 4.
    if (m_Index >= 0 && m_Index < HistorySize()) m_HistoryList.resize(m_Index);
    m_HistoryList.push_back(entry);
    if (HistorySize() >= HISTORY_NUM) m_HistoryList.erase(m_HistoryList.begin());
    // Set after the oldest entry may have been erased, so that it matches the final size: a 50th
    // entry brings the list back to 49, and the index is 49.
    m_Index = HistorySize();

    m_IsEdited = true;
    GoalManager::SetIsCleared(false);
    CraftModeUIManager::ButtonHistoryActive(true);
}
