#pragma once

#include "engine/ui/scroll_view.h"
#include "online/records/craft_slot_data.h"
#include "shell/menu/menu_pages.h"

/// The save slots, in pages one below the other in a scroll view that comes to rest only on a whole page. Its content
/// is the child "SelectPage". Positions are the scroll view's: the first page lies at 1 and the last at 0.
class MenuPageCraft final : public MenuPageBase {
public:
    static constexpr int32_t PAGE_ICON_NUM = 20;
    /// Of the page template.
    static constexpr float kPageHeight = 508;

    Ref<ui::ScrollView> m_ScrollView;

    /// Builds the pages and goes to that of the slot selected last.
    static void SetPage(int32_t _pageNum, const CraftSlotData::List& _list);
    /// Has every slot show its record again.
    static void UpDateSaveSlot();
    static int32_t PageNum() { return m_Instance ? m_Instance->m_PageNum : 0; }

    /// Asks for the slot list until that has arrived.
    void SetViewPage(bool _flag) override;
    void SetScrollActive(bool _flag);
    void PageScroll(float _value);
    void GotoPage(int32_t _index);

    void OnStart() override;
    void OnUpdate() override;

private:
    void AwakeProcess() override;
    void SetPadding() const;
    Ref<Object> LoadPage(int32_t _index, const CraftSlotData::List& _list) const;
    Task InitScroll();
    /// Follows the nearest page; true when that is another.
    bool SetPageIndex(float _value);
    float PagePosition() const;
    void StartSnap();
    void Snap();

    static inline Ref<MenuPageCraft> m_Instance;
    int32_t m_PageNum = 1, m_PageIndex = 1;
    /// The position at the last scroll event.
    float m_PrevScrollValue = 0;
    /// The position in the last frame, unless a finger was down then.
    std::optional<float> m_PrevFrameValue;
    /// A snap is running, and a marker started it.
    bool m_AutoScroll = false, m_ButtonScroll = false;
    float m_TargetValue = 1;
    /// The distance between two pages.
    float m_PageBrakePoint = 1;
    /// The list has not arrived yet.
    bool m_IsInit = true;
};
