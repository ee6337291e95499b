#pragma once

#include "engine/prelude.h"
#include "engine/ui/graphic.h"

class MenuPageCraft;

/// The marker of one page of slots: its child "Icon" is lit while that page shows, and a tap goes there.
class PagePoint final : public ui::Element {
public:
    void Init(Ref<ui::Area> _parent, int32_t _index, float _y, Ref<MenuPageCraft> _page, float _h);
    /// `_index` is the page that shows.
    void ChangeColor(int32_t _index);
    void SetPosition(float _y);
    void PushPoint();

private:
    int32_t m_Index = -1;
    Ref<ui::Image> m_Image;
    Ref<MenuPageCraft> m_PageSelect;
};

/// The column of markers beside the slots. With a single page it hides itself.
class PageIndexMarker final : public ui::Element {
public:
    static void Init(int32_t _pageNum, Ref<MenuPageCraft> _page);
    static void SetPagePoint(int32_t _index);

    void OnCreate() override { m_Instance = this; }

private:
    static inline Ref<PageIndexMarker> m_Instance;
    std::vector<Ref<PagePoint>> m_MarkerList;
};
