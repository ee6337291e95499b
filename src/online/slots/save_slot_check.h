#pragma once

#include "engine/ui/control.h"
#include "online/records/craft_slot_data.h"

/// One save slot's button. A tap opens the slot menu or, for an empty slot, the editor.
class SaveSlotCheck final : public Component {
public:
    using Thumbnail = std::shared_ptr<velmor::physics::craft::ThumbnailData>;

    /// The built-in picture of an empty slot.
    static constexpr char kEmptySprite[] = "Texture/noneSave";
    /// The preference that holds a slot's cached thumbnail.
    static std::string CacheKey(int32_t slotNo) { return fmt::format("thum_cache_{}", slotNo); }

    int32_t SlotID() const { return m_SlotID; }
    /// Null for an empty slot.
    const std::shared_ptr<CraftSlotData>& SlotData() const { return m_SlotData; }

    /// Makes it the button of slot `index`, whose record, if any, is in the list.
    void InitSaveSlot(int32_t index, const CraftSlotData::List& list);
    /// Shows again whether the craft is cleared and public.
    void UpDataSlot();
    /// If the cache holds the thumbnail of this very upload, shows it.
    bool IsCachedThumbnail();
    /// Shows a fetched thumbnail and caches it.
    void SetThumbnail(const Thumbnail& thumbnail);
    void PushButtonGotoMain();

    void OnCreate() override;

private:
    void ShowEmpty() const;
    void ShowThumbnail(Thumbnail thumbnail) const;
    static Task GotoCraftScene();

    Ref<ui::Button> m_Button;
    Ref<ui::Image> m_ButtonImage, m_CraftCapture, m_ClearedImage;
    Ref<ui::Text> m_IndexText, m_PublicStateText;
    Ref<Object> m_PublicState, m_Connecting, m_Invitation;
    int32_t m_SlotID = 0;
    std::shared_ptr<CraftSlotData> m_SlotData;
};
