#pragma once

#include "engine/input/pointer_handler.h"
#include "platform/screen_overlay.h"
#include "platform/web/web_page.h"

namespace platform {

/// A web page inside the game's screen, above the scene's own controls and below its dialogs. It scrolls by drag
/// and wheel and follows links. It starts hidden, and is transparent while it has no page.
class WebView final : public ScreenOverlay, public PointerHandler, public PointerPicker {
public:
    WebView();

    /// Screen pixels between the view and each edge of the picture.
    void SetMargins(int left, int top, int right, int bottom);
    /// In screen pixels.
    const Rect& Area() const { return m_area; }
    bool Visibility() const { return m_visible; }
    void SetVisibility(bool visible) { m_visible = visible; }
    /// "about:blank" empties the view.
    void LoadURL(const std::string& url);

    /// Null while the view is empty.
    const WebPage* Page() const { return m_page.get(); }
    float Scroll() const { return m_scroll; }

    void OnCreate() override;
    void OnUpdate() override;
    Ref<Object> Pick(Vec2 pixel) const override;
    int PickOrder() const override { return sortingOrder; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

private:
    void Paint(Painter& painter) const override;
    const HtmlDocument* Document() const { return m_page ? m_page->Document() : nullptr; }
    Vec2 ViewSize() const { return m_area.Size() / PixelsPerUnit(); }
    void ScrollBy(float distance);

    Rect m_area;
    bool m_visible = false;
    std::unique_ptr<WebPage> m_page;
    float m_scroll = 0;
    bool m_dragged = false;
};

}  // namespace platform
