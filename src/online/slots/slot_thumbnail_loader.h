#pragma once

#include "online/connectors/scene_connector.h"
#include "online/slots/save_slot_check.h"

/// Gives the used slots their thumbnails, from the cache or else from the server, one at a time in slot order.
class SlotThumbnailLoader final : public SceneConnector<SlotThumbnailLoader> {
public:
    static constexpr char kName[] = "SlotThumbnailLoader";

    static void StartLoadThumbnail(std::vector<Ref<SaveSlotCheck>> list);
    /// True ends the pass under way and drops the answer that it waits for.
    static void SetIslLoadBreak(bool isBreak);

private:
    Task LoadThumbnails();
    Task GetThumbnail(int64_t craftID, Ref<SaveSlotCheck> slot);

    std::vector<Ref<SaveSlotCheck>> m_SlotList;
    bool m_IsLoadBreak = false;
};
