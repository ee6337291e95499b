/*
 * Walks the slots in one coroutine and asks the server only for pictures that the cache cannot
 * give. A new start stops the tasks under way before it replaces the list they walk. The loader
 * destroys its own object once it reaches the end.
 */
#include "online/slots/slot_thumbnail_loader.h"

#include <algorithm>

#include "online/webapi/craft_endpoints.h"

using namespace velmor::physics::craft::webapi;

void SlotThumbnailLoader::StartLoadThumbnail(std::vector<Ref<SaveSlotCheck>> list) {
    // The sort reads each slot's number, so every reference must be live here.
    std::ranges::sort(list, {}, [](const Ref<SaveSlotCheck>& slot) { return slot->SlotID(); });
    SlotThumbnailLoader& self = *Instance();
    self.StopTasks();
    self.m_SlotList = std::move(list);
    self.StartTask(self.LoadThumbnails());
}

void SlotThumbnailLoader::SetIslLoadBreak(bool isBreak) {
    if (m_Instance) m_Instance->m_IsLoadBreak = isBreak;
}

Task SlotThumbnailLoader::LoadThumbnails() {
    for (const Ref<SaveSlotCheck>& slot : m_SlotList) {
        if (m_IsLoadBreak) co_return;
        // Tested at each turn, since a slot may go away during an earlier wait. The cache test
        // also shows the picture it finds.
        if (slot && slot->SlotData() && !slot->IsCachedThumbnail())
            co_await GetThumbnail(slot->SlotData()->CraftID, slot);
    }
    Destroy(object());
}

Task SlotThumbnailLoader::GetThumbnail(int64_t craftID, Ref<SaveSlotCheck> slot) {
    BrixWebApiGetThumbnailRequest request;
    request.CraftID = craftID;
    return CallWebApi<BrixWebApiGetThumbnail>(request, kNoIndicator, [this, craftID, slot](const auto& answer) {
        // A failure is only logged, and the pass goes on with the next slot.
        if (const int32_t code = answer.GetLastErrorCode(); code != ErrorCode::OK)
            Log::Warning("BrixWebApiGetThumbnail CraftID = {} error={}", craftID, code);
        else if (!m_IsLoadBreak && slot)
            slot->SetThumbnail(answer.Thumbnail);
    });
}
