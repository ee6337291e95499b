/*
 * Builds the column of page markers and colours them. A tap goes from PushPoint to the craft
 * page's GotoPage, which comes back through SetPagePoint, and that recolours the whole column.
 */
#include "shell/menu/page_index_marker.h"

#include "app/sound_manager.h"
#include "craft/resource_paths.h"
#include "shell/menu/menu_page_craft.h"

using velmor::physics::craft::define::MenuPrefabPath;

void PagePoint::Init(Ref<ui::Area> _parent, int32_t _index, float _y, Ref<MenuPageCraft> _page, float _h) {
    constexpr float kWidth = 50;
    m_Index = _index;
    area()->SetParent(_parent);
    area()->SetSize({kWidth, _h});
    SetPosition(_y);
    m_Image = object()->FindChild("Icon")->Get<ui::Image>();
    m_PageSelect = _page;
}

// The current page's marker gets the default colour and the others are grey.
void PagePoint::ChangeColor(int32_t _index) { m_Image->color = _index == m_Index ? Color() : Color{0.5f, 0.5f, 0.5f}; }

void PagePoint::SetPosition(float _y) {
    area()->SetAnchoredPosition({0, _y});
    object()->SetLocalScale(Vec3(1));
}

void PagePoint::PushPoint() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    m_PageSelect->GotoPage(m_Index);
}

void PageIndexMarker::Init(int32_t _pageNum, Ref<MenuPageCraft> _page) {
    if (!m_Instance) return;
    // The column is centred on 0 with the first page on top: three pages lie at 50, 0 and -50, and
    // six, spaced by 20, run from 50 down to -50.
    const float spacing = _pageNum < 6 ? 50 : 20;
    for (int32_t index = 0; index < _pageNum; ++index) {
        const Ref<PagePoint> marker = Instantiate(MenuPrefabPath::CRAFT_PAGE_MARKER)->Get<PagePoint>();
        marker->object()->SetName(fmt::format("Page{}", index));
        marker->Init(m_Instance->area(), index, static_cast<float>(_pageNum - 1 - 2 * index) * spacing / 2, _page,
                     spacing);
        // Lights the first page's marker until SetPagePoint names the real one.
        marker->ChangeColor(0);
        m_Instance->m_MarkerList.push_back(marker);
    }
    if (_pageNum <= 1) m_Instance->object()->SetActive(false);
}

void PageIndexMarker::SetPagePoint(int32_t _index) {
    // Before Init has built the markers the list is empty, so every index is turned away here.
    if (!m_Instance || _index < 0 || _index >= std::ssize(m_Instance->m_MarkerList)) return;
    for (const Ref<PagePoint>& marker : m_Instance->m_MarkerList) marker->ChangeColor(_index);
}
