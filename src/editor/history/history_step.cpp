/*
 * Turns one history entry into changes of the scene. ApplyHistory uses the direction to pick the
 * side to leave and the side to reach, then sets data on standing parts, ties or frees a cord,
 * restores the settings, or takes parts away and builds others. Records are matched to live parts
 * by name, so what leaves must go before its replacement is built.
 */
#include "editor/history/history_step.h"

#include "app/dialogs/dialog_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/parts/elastic_cord_object.h"
#include "craft/parts/floor_manager.h"
#include "craft/play/goal_manager.h"
#include "editor/craft_bgm_manager.h"

using namespace velmor::physics::craft;

namespace {

using Record = CraftHistory::Record;
using Records = CraftHistory::Records;
using Side = CraftHistory::HistoryData;

Ref<CraftParts> FindPart(const Record& record) {
    const Ref<Object> object = Object::Find(record->ObjectName());
    return object ? object->Get<CraftParts>() : nullptr;
}

void Update(const Records& records) {
    for (const Record& record : records)
        if (const Ref<CraftParts> part = FindPart(record)) part->SetDeployData(record);
}

void Remove(const Records& records) {
    for (const Record& record : records) {
        const Ref<CraftParts> part = FindPart(record);
        if (!part) continue;
        // What is built in its place has the same name, so it must not be found for the rest of this frame.
        part->object()->SetActive(false);
        Destroy(part->object());
    }
}

// Both lists are the coroutine's own copies, so they last through the wait for loading. An empty
// `from` removes nothing.
Task Replace(Records from, Records to) {
    Remove(from);
    co_await PartsManager::AddCraftPartsToLoadAsset(to, PartsManager::GetNewLoadUUIDList(to));
}

Task ApplySettings(Side side) {
    GoalManager::ParseFromJSON(side.GoalCondition);
    FloorManager::ParseFromJSON(side.FloorContidion);
    CraftBGMManager::ParseFromJSON(side.BgmId);

    // The loading dialog stays up until the music is there; the goal and the walls have been
    // parsed by then.
    DialogManager::StartLoading();
    co_await WaitUntil([] { return !CraftBGMManager::Instance()->NowLoading(); });
    DialogManager::CloseLoading();
}

// Ties the cord ends in `link` to its part, or frees them. `link` must be the side on which they
// are loose, as a freed end is set back to its record there.
void SetConnected(const Side& link, bool isConnected) {
    const Ref<CraftParts> part = FindPart(link.ConnectParts);
    if (!part) return;
    for (const Record& record : link.ConnectCordList) {
        const Ref<CraftParts> end = FindPart(record);
        if (!end || !end->ElasticCord()) return;
        if (isConnected) {
            end->ElasticCord()->ConnectCord(part);
        } else {
            part->DisconnectCord(record->ObjectName());
            // A rebuilt part has its ends' places rounded in its own space, where its scale magnifies the error.
            end->SetDeployData(record);
        }
    }
}

}  // namespace

// The entry is taken by shared pointer because `from` and `to` refer into it: it stays alive
// through the waits even if the list drops it.
Task ApplyHistory(std::shared_ptr<const CraftHistory> _entry, HISTORY_ACTION _action) {
    const bool isNext = _action == HISTORY_ACTION::NEXT;
    const char* direction = isNext ? "NEXT" : "PREV";
    const Side& from = isNext ? _entry->PrevData : _entry->NextData;
    const Side& to = isNext ? _entry->NextData : _entry->PrevData;

    switch (_entry->ActionType) {
        case ACTION_TYPE::NONE:
            co_return;
        case ACTION_TYPE::UPDATE:
            Log::Info("HistoryParams()");
            co_return Update(to.PartsList);
        case ACTION_TYPE::CONNECT_CORD:
            // Doing a connection again ties the cord and taking it back frees it. DISCONNECT_CORD
            // mirrors this, so both cases pass the loose side.
            co_return SetConnected(_entry->PrevData, isNext);
        case ACTION_TYPE::DISCONNECT_CORD:
            co_return SetConnected(_entry->NextData, !isNext);
        case ACTION_TYPE::SETTING:
            Log::Info("HistoryFloor( {} )", direction);
            co_return co_await ApplySettings(to);
        case ACTION_TYPE::ADD:
            Log::Info("HistoryAdd()");
            // Parts already standing under the names about to be built go first, or two would
            // share one name.
            Remove(to.PartsList);
            break;
        case ACTION_TYPE::DELETE:
            Log::Info("HistoryDelete()");
            Remove(to.PartsList);
            break;
        case ACTION_TYPE::ALL_DELETE:
            Log::Info("HistroyAllDelete( {} )", direction);
            break;
        case ACTION_TYPE::GROUP:
            Log::Info("HistroyGroup( {} )", direction);
            break;
    }
    // Only the cases that break come here; the others have returned.
    co_await Replace(from.PartsList, to.PartsList);
}
