#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/io/http.h"

namespace platform {

class HtmlDocument;

/// One page as it loads: the HTML, then its style sheets and pictures. It fetches web addresses only, and shows a
/// plain message in place of a page that fails.
class WebPage {
public:
    explicit WebPage(const std::string& url);
    ~WebPage();

    /// Takes in what has arrived and lays the page out for a view of that size.
    void Update(engine::Vec2 viewSize);

    const std::string& Url() const { return m_url; }
    /// There is something to show: the page with its style sheets, or the message.
    bool IsReady() const { return m_document && !Awaits(Kind::StyleSheet); }
    bool IsComplete() const { return IsReady() && !Awaits(Kind::Picture); }
    /// Null until the page is ready.
    const HtmlDocument* Document() const { return IsReady() ? m_document.get() : nullptr; }

private:
    enum class Kind { StyleSheet, Picture };
    struct Resource {
        Kind kind;
        std::optional<engine::HttpRequest> request;
        std::string bytes;
    };

    bool Awaits(Kind kind) const;
    bool TakeArrivals();
    /// Empty until it has arrived.
    std::string Fetch(const std::string& url, Kind kind);

    std::string m_url;
    std::optional<engine::HttpRequest> m_request;
    std::string m_html;
    std::map<std::string, Resource> m_resources;
    std::unique_ptr<HtmlDocument> m_document;
    engine::Vec2 m_viewSize{0};
};

}  // namespace platform
