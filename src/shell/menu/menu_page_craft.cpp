/*
 * Builds the pages of save slots and moves the scroll view so that it settles on a whole page.
 * SetPage creates the pages from a slot list and starts InitScroll, which picks the first page to
 * show; until that is done, OnUpdate does nothing. PageScroll keeps m_PageIndex at the page
 * nearest the view, StartSnap turns that index into a target, and Snap moves towards it frame by
 * frame. A tapped marker comes in through GotoPage, which sets the index itself.
 */
#include "shell/menu/menu_page_craft.h"

#include <algorithm>

#include "app/state/scene_vurizoz_data.h"
#include "craft/resource_paths.h"
#include "engine/input/pointers.h"
#include "engine/ui/stack.h"
#include "online/connectors/craft_information_connecter.h"
#include "online/slots/slot_thumbnail_loader.h"
#include "shell/menu/page_index_marker.h"

using velmor::physics::craft::define::MenuPrefabPath;

namespace {

/// A smaller move is slow, and a smaller distance is none.
constexpr float kSlight = 0.001f;
/// The share of the way that a snap goes in a frame.
constexpr float kSnapRate = 0.25f;

}  // namespace

void MenuPageCraft::AwakeProcess() {
    m_Instance = this;
    m_PageParant = object()->FindChild("SelectPage");
}

void MenuPageCraft::OnStart() { SetPadding(); }

/// Centres each page in the view, so that one page is one view's height from the next.
void MenuPageCraft::SetPadding() const {
    // In a view 600 high the spacing is 92 and the padding 46, so each page of 508 takes up
    // exactly 600.
    const float viewHeight = m_ScrollView->content->Parent()->Size().y;
    ui::Stack& pages = *m_ScrollView->content->object()->Get<ui::Stack>();
    pages.spacing = viewHeight - kPageHeight;
    pages.padding = {0, pages.spacing / 2};
    m_ScrollView->wheelStep = viewHeight;
}

void MenuPageCraft::SetViewPage(bool _flag) {
    MenuPageBase::SetViewPage(_flag);
    if (_flag && m_IsInit) CraftInformationConnecter::StartGetCraftList();
}

void MenuPageCraft::SetPage(int32_t _pageNum, const CraftSlotData::List& _list) {
    if (!m_Instance) return;
    m_Instance->m_PageNum = _pageNum;
    for (int32_t index = 0; index < _pageNum; ++index) m_Instance->LoadPage(index, _list);
    m_Instance->StartTask(m_Instance->InitScroll());
}

// Slots are numbered from 1 on through the pages: Slot_3 on the page with index 2 gets number 43.
Ref<Object> MenuPageCraft::LoadPage(int32_t _index, const CraftSlotData::List& _list) const {
    const Ref<Object> page = Instantiate(MenuPrefabPath::CRAFT_PAGE, m_ScrollView->content->object());
    for (int32_t i = 1; i <= PAGE_ICON_NUM; ++i)
        page->FindChild(fmt::format("Slot_{}", i))
            ->Get<SaveSlotCheck>()
            ->InitSaveSlot(_index * PAGE_ICON_NUM + i, _list);
    return page;
}

Task MenuPageCraft::InitScroll() {
    co_await NextFrame();
    // The markers have to exist before SetPagePoint below, which ignores an index without a
    // marker.
    PageIndexMarker::Init(m_PageNum, this);
    const int32_t lastPage = std::max(m_PageNum - 1, 0);
    // Slots 1 to 20 give index 0 and slot 21 gives 1. An ID of 0 also gives 0, since -1 / 20
    // truncates towards zero.
    m_PageIndex = std::clamp((*SceneVurizozData::SelectSaveSlotID - 1) / PAGE_ICON_NUM, 0, lastPage);
    if (lastPage > 0) m_PageBrakePoint = 1.0f / static_cast<float>(lastPage);
    m_ScrollView->SetPosition(PagePosition());
    PageIndexMarker::SetPagePoint(m_PageIndex);
    // From here on OnUpdate may snap, and showing the page no longer asks for the list.
    m_IsInit = false;
    SlotThumbnailLoader::StartLoadThumbnail(object()->GetAllInChildren<SaveSlotCheck>(Search::All));
}

void MenuPageCraft::UpDateSaveSlot() {
    if (!m_Instance) return;
    for (const Ref<SaveSlotCheck>& slot : m_Instance->object()->GetAllInChildren<SaveSlotCheck>()) slot->UpDataSlot();
}

void MenuPageCraft::SetScrollActive(bool _flag) {
    m_ScrollView->SetEnabled(_flag);
    // A scroll cut short between two pages is put back on a whole one.
    m_ScrollView->SetPosition(PagePosition());
}

float MenuPageCraft::PagePosition() const {
    return std::clamp(1 - static_cast<float>(m_PageIndex) * m_PageBrakePoint, 0.0f, 1.0f);
}

bool MenuPageCraft::SetPageIndex(float _value) {
    // Exactly halfway counts as the page above.
    const auto nearest =
        static_cast<int32_t>(std::ceil((1 - std::clamp(_value, 0.0f, 1.0f)) / m_PageBrakePoint - 0.5f));
    if (nearest == m_PageIndex) return false;
    m_PageIndex = nearest;
    PageIndexMarker::SetPagePoint(nearest);
    return true;
}

void MenuPageCraft::PageScroll(float _value) {
    SetPageIndex(_value);
    // No new snap starts during a marker's snap, on arrival at the target, or while the list is
    // pulled past either end.
    if (m_ButtonScroll || _value == m_TargetValue || _value < 0 || _value > 1) return;
    if (std::abs(_value - m_PrevScrollValue) < kSlight)
        StartSnap();
    else if (m_ScrollView->IsHeld())
        m_AutoScroll = false;  // Or a drag that began slowly would always be pulled back to where it began.
    m_PrevScrollValue = _value;
}

void MenuPageCraft::GotoPage(int32_t _index) {
    m_PageIndex = _index;
    PageIndexMarker::SetPagePoint(_index);
    // Takes its target from m_PageIndex, so the index must be set first.
    StartSnap();
    m_ButtonScroll = true;
}

void MenuPageCraft::StartSnap() {
    m_AutoScroll = true;
    m_TargetValue = PagePosition();
}

void MenuPageCraft::OnUpdate() {
    // A finger on the screen also holds up a running snap. With the value cleared, the first frame
    // after the release cannot count as still.
    if (m_IsInit || Pointers::IsAnyDown()) return m_PrevFrameValue.reset();
    const float position = m_ScrollView->Position();
    const bool isStill = std::exchange(m_PrevFrameValue, position) == position;
    // A list that was let go at rest sends no more scroll events.
    if (!m_AutoScroll && isStill && std::abs(position - PagePosition()) > kSlight) StartSnap();
    if (m_AutoScroll) Snap();
}

void MenuPageCraft::Snap() {
    const float next = std::clamp(glm::mix(m_ScrollView->Position(), m_TargetValue, kSnapRate), 0.0f, 1.0f);
    // Each frame leaves three quarters of the distance, so a snap over 0.25 lands on its target in
    // the 20th frame. A step that reaches 0 or 1 ends the snap at once.
    if (next > 0 && next < 1 && std::abs(next - m_TargetValue) > kSlight) return m_ScrollView->SetPosition(next);
    m_ScrollView->SetPosition(m_TargetValue);
    m_PrevScrollValue = 0;
    m_AutoScroll = m_ButtonScroll = false;
    m_TargetValue = PagePosition();
}
