#include "platform/web/web_view.h"

#include "engine/input/pointers.h"
#include "engine/render/painter.h"
#include "platform/links.h"
#include "platform/web/html_document.h"

namespace platform {
namespace {

constexpr int kSortingOrder = 50;
constexpr float kWheelStep = 60;
constexpr float kBarWidth = 4;
constexpr Color kBarColor{0.5f, 0.7f, 0.9f, 0.6f};

}  // namespace

WebView::WebView() {
    sortingOrder = kSortingOrder;
    SetMargins(0, 0, 0, 0);
}

void WebView::OnCreate() {
    ScreenOverlay::OnCreate();
    Pointers::AddPicker(this);
}

void WebView::SetMargins(int left, int top, int right, int bottom) {
    m_area.min = Picture().min + Vec2(left, bottom);
    m_area.max = glm::max(Picture().max - Vec2(right, top), m_area.min + 1.f);
}

void WebView::LoadURL(const std::string& url) {
    m_page = url == "about:blank" ? nullptr : std::make_unique<WebPage>(url);
    m_scroll = 0;
}

void WebView::OnUpdate() {
    if (m_page) m_page->Update(ViewSize());
}

Ref<Object> WebView::Pick(Vec2 pixel) const { return m_visible && m_area.Contains(pixel) ? object() : nullptr; }

void WebView::OnPointerDown(const PointerEvent&) { m_dragged = false; }

void WebView::OnDrag(const PointerEvent& event) {
    m_dragged = true;
    ScrollBy(event.delta.y / PixelsPerUnit());
}

bool WebView::OnWheel(Vec2 notches) {
    ScrollBy(-notches.y * kWheelStep);
    return true;
}

void WebView::ScrollBy(float distance) {
    if (Document()) m_scroll = std::max(std::min(m_scroll + distance, Document()->Height() - ViewSize().y), 0.f);
}

void WebView::OnClick(const PointerEvent& event) {
    if (m_dragged || !Document()) return;
    const Vec2 inView = Vec2(event.position.x - m_area.min.x, m_area.max.y - event.position.y) / PixelsPerUnit();
    const auto link = Document()->LinkAt(inView + Vec2(0, m_scroll));
    if (!link) return;
    if (Links::IsWebAddress(*link))
        LoadURL(*link);
    else
        Links::Open(*link);
}

void WebView::Paint(Painter& painter) const {
    if (!m_visible || !Document()) return;
    const Vec2 size = ViewSize();
    const Vec2 topLeft = Vec2(m_area.min.x, m_area.max.y) - Picture().min;
    painter.SetTransform(UnitsToWorld() * Affine{.origin = topLeft / PixelsPerUnit()});
    painter.PushClip({{0, -size.y}, {size.x, 0}});
    Document()->Draw(painter, size, m_scroll);

    if (const float share = size.y / Document()->Height(); share < 1) {
        const Vec2 barTopRight{size.x - kBarWidth, -m_scroll * share};
        painter.FillRect({barTopRight - Vec2(kBarWidth, size.y * share), barTopRight}, kBarColor);
    }
    painter.PopClip();
}

}  // namespace platform
