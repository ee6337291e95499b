/*
 * Keeps one web view, placed by margins that are converted from a fixed frame to the real picture.
 */
#include "app/bridges/web_view_manager.h"

#include "platform/web/web_view.h"

void WebViewManager::Init() {
    if (!m_Instance) m_Instance = Object::Create("WebView")->Add<platform::WebView>();
}

void WebViewManager::SetMargins(int left, int top, int right, int bottom) {
    if (!m_Instance) return;
    // On a 1920 x 1280 picture the factor is 2 on both axes, so a left margin of 280 becomes 560.
    // Fractions are cut off.
    const Vec2 factor = platform::WebView::Picture().Size() / Vec2(960, 640);
    const glm::ivec2 leftTop = Vec2(left, top) * factor, rightBottom = Vec2(right, bottom) * factor;
    m_Instance->SetMargins(leftTop.x, leftTop.y, rightBottom.x, rightBottom.y);
}

void WebViewManager::SetURL(const std::string& url) {
    if (m_Instance) m_Instance->LoadURL(url);
}

void WebViewManager::SetActive(bool flag) {
    if (m_Instance) m_Instance->SetVisibility(flag);
}

void WebViewManager::RemoveWebView() {
    SetURL("about:blank");
    SetActive(false);
}

WebViewManager::Margins WebViewManager::GetMainMenuMargins() {
    const Vec2 screen = platform::WebView::Picture().Size();
    // 1920 x 1080 is about 1.78, below the limit of 1.89, and gets 280; 2160 x 1080 is 2.0 and
    // gets 315.
    const bool wide = screen.x / screen.y > 17.f / 9.f;
    return {wide ? 315 : 280, 100, 10, 10};
}
