#pragma once

#include <optional>

#include "craft/records/deploy_parts.h"

class CraftParts;

enum class ACTION_TYPE { NONE = -1, ADD, UPDATE, DELETE, ALL_DELETE, GROUP, SETTING, CONNECT_CORD, DISCONNECT_CORD };

/// One edit: what it touched, before and after.
struct CraftHistory {
    using Record = std::shared_ptr<velmor::physics::craft::DeployParts>;
    using Records = velmor::physics::craft::DeployParts::List;

    struct HistoryData {
        Records PartsList;
        /// Null except in a SETTING entry.
        Json GoalCondition, FloorContidion, BgmId;
        /// A part and its cord ends, as they are while apart.
        Record ConnectParts;
        Records ConnectCordList;

        void AddParts(const Record& _record) { PartsList.push_back(_record); }
        void AddParts(const Records& _records) { PartsList.insert(PartsList.end(), _records.begin(), _records.end()); }
        void ClearPartsList() { PartsList.clear(); }
    };

    CraftHistory() = default;
    /// These fill the before side.
    explicit CraftHistory(const Record& _record) { PrevData.AddParts(_record); }
    explicit CraftHistory(const Records& _records) { PrevData.AddParts(_records); }

    ACTION_TYPE ActionType = ACTION_TYPE::NONE;
    HistoryData PrevData, NextData;
};

/// The undo list. Entries share their part records, which never change once taken.
///
/// Selecting leaves a snapshot here, which becomes the before side of the next edit; that edit's result is then the
/// snapshot for the one after it.
class HistoryManager {
public:
    using Record = CraftHistory::Record;
    using Records = CraftHistory::Records;

    /// The list always stays shorter than this.
    static constexpr int HISTORY_NUM = 50;

    static HistoryManager& Instance();

    static int HistorySize() { return static_cast<int>(Instance().m_HistoryList.size()); }
    /// The entries from this one on are undone; -1 before the first edit.
    static int HistoryIndex() { return Instance().m_Index; }
    static void SetHistoryIndex(int _index) { Instance().m_Index = _index; }
    /// Since the craft was opened or last saved.
    static bool IsEdited() { return Instance().m_IsEdited; }
    static void SetIsEdited(bool _isEdited) { Instance().m_IsEdited = _isEdited; }
    /// Null outside the list.
    static std::shared_ptr<const CraftHistory> GetHistory(int _index);

    /// For the editor's start: no entries, and not edited.
    static void Init();
    /// For leaving it: no entries and no snapshot.
    static void ResetHistory();

    static void SetTemporarily(const Records& _records);

    /// Each of the rest makes one entry, drops what was undone, and marks the craft edited and not cleared.
    static void SetHistoryToAdd(const Record& _record) { SetHistoryToAdds({_record}); }
    static void SetHistoryToAdds(const Records& _records);
    static void SetHistoryToAllDelete(const std::vector<Ref<CraftParts>>& _parts);
    static void SetHistorySetting(Json _prevGoal, Json _prevFloor, Json _prevBgm, Json _nextGoal, Json _nextFloor,
                                  Json _nextBgm);
    static void SetHistoryConnectCord(const Record& _parts, const Record& _cordEnd);
    static void SetHistoryDisconnectCord(const Record& _parts, const Records& _cordEnds);
    /// These record nothing without a snapshot.
    static void SetHistory(const Record& _record) { SetHistorys({_record}); }
    static void SetHistorys(const Records& _records) { Instance().AddChange(ACTION_TYPE::UPDATE, _records); }
    static void SetHistoryGroup(const Records& _records) { Instance().AddChange(ACTION_TYPE::GROUP, _records); }
    static void SetHistoryToDelete(const Records& _records);

private:
    /// From the snapshot to these records.
    void AddChange(ACTION_TYPE _type, const Records& _records);
    void Add(ACTION_TYPE _type, CraftHistory::HistoryData _prev, CraftHistory::HistoryData _next);

    std::vector<std::shared_ptr<const CraftHistory>> m_HistoryList;
    std::optional<CraftHistory> m_Temporarily;
    int m_Index = -1;
    bool m_IsEdited = false;
};
