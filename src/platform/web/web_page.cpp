#include "platform/web/web_page.h"

#include <algorithm>

#include "engine/prelude.h"
#include "platform/links.h"
#include "platform/web/html_document.h"

namespace platform {
namespace {

constexpr size_t kMaxResources = 100;
constexpr char kFailurePage[] = R"(<body style="background: #0b1024; color: #dfe8ff; text-align: center">
    <p style="margin-top: 160px">ページを読み込めませんでした。</p></body>)";

}  // namespace

WebPage::WebPage(const std::string& url) : m_url(url), m_html(kFailurePage) {
    if (Links::IsWebAddress(url)) m_request = HttpRequest::Get(url);
}

WebPage::~WebPage() = default;

void WebPage::Update(Vec2 viewSize) {
    if (m_request) {
        if (!m_request->IsDone()) return;
        if (m_request->Error().empty()) {
            m_url = m_request->Url();
            m_html = m_request->Body();
        } else {
            Log::Warning("Cannot load {}: {}", m_url, m_request->Error());
        }
        m_request.reset();
    }

    // The library asks for style sheets and pictures while it parses and cannot wait, so it parses again when they
    // come.
    const bool arrived = TakeArrivals();
    if (m_document && !arrived && viewSize == m_viewSize) return;
    m_viewSize = viewSize;
    m_document = std::make_unique<HtmlDocument>(
        m_html, m_url, viewSize,
        HtmlDocument::Sources{[this](const std::string& url) { return Fetch(url, Kind::StyleSheet); },
                              [this](const std::string& url) { return Fetch(url, Kind::Picture); }});
}

bool WebPage::Awaits(Kind kind) const {
    return std::ranges::any_of(m_resources,
                               [&](const auto& entry) { return entry.second.kind == kind && entry.second.request; });
}

bool WebPage::TakeArrivals() {
    bool arrived = false;
    for (auto& [url, resource] : m_resources) {
        if (!resource.request || !resource.request->IsDone()) continue;
        if (resource.request->Error().empty()) resource.bytes = resource.request->Body();
        resource.request.reset();
        arrived = true;
    }
    return arrived;
}

std::string WebPage::Fetch(const std::string& url, Kind kind) {
    if (const auto known = m_resources.find(url); known != m_resources.end()) return known->second.bytes;
    if (Links::IsWebAddress(url) && m_resources.size() < kMaxResources)
        m_resources.emplace(url, Resource{kind, HttpRequest::Get(url)});
    return {};
}

}  // namespace platform
