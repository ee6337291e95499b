/*
 * Lays out HTML with litehtml and draws it through the engine's painter. The nested container is
 * the library's host: while the document is built it fetches sheets and pictures, creates fonts
 * and measures text, and while drawing it turns the library's boxes into painter calls with the
 * same fonts and pictures. Layout happens once, in the constructor; height, text, links and
 * drawing only read the result. The library counts y downwards and the painter upwards, so boxes
 * are flipped on the way.
 */
#include "platform/web/html_document.h"

#include <map>
#include <set>

#include <litehtml/litehtml.h>
#include <litehtml/url.h>

#include "engine/core/utf8.h"
#include "engine/prelude.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"

namespace platform {
namespace {

namespace html = litehtml;

constexpr int kDefaultFontSize = 18;

/// The library has no idea of its own how any element looks.
constexpr char kDefaultStyles[] = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, blockquote, form, figure, figcaption,
header, footer, main, nav, section, article, aside { display: block }
head, title, meta, link, style, script { display: none }
html { width: 100%; min-height: 100%; position: relative; background: #fff }
body { margin: 8px }
p, ul, ol, dl, pre, blockquote, figure, h1, h2, h3, h4, h5, h6 { margin: 0.8em 0 }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
h1 { font-size: 1.6em } h2 { font-size: 1.3em } h3 { font-size: 1.1em } small { font-size: 0.85em }
a { color: #2a7ae2; text-decoration: underline }
ul, ol, dd, blockquote { padding-left: 2em }
ul { list-style-type: disc } ol { list-style-type: decimal } li { display: list-item }
br { display: block } pre { white-space: pre } img { display: inline-block }
hr { border-top: 1px solid #888 }
table { display: table; border-collapse: collapse } thead, tbody, tfoot { display: table-row-group }
tr { display: table-row } td, th { display: table-cell; padding: 2px; vertical-align: middle }
)";

Color ToColor(const html::web_color& color) {
    return {color.red / 255.f, color.green / 255.f, color.blue / 255.f, color.alpha / 255.f};
}

/// While drawing, the painter's origin is the view's top left.
Rect ToRect(const html::position& box) { return {Vec2(box.left(), -box.bottom()), Vec2(box.right(), -box.top())}; }

std::string Resolve(const std::string& base, const std::string& reference) {
    return html::resolve(html::url(base), html::url(reference)).string();
}

}  // namespace

// Must stay at one address for as long as the document lives, since the document keeps a pointer
// to it and calls back through it.
class HtmlDocument::Container final : public html::document_container {
public:
    Container(const std::string& text, std::string url, Vec2 viewSize, Sources sources)
        : m_base(std::move(url)), m_viewSize(viewSize), m_sources(std::move(sources)) {
        // The default styles must be in the context before the document is created, because they
        // are applied while it is parsed. Rendering then needs the pictures' sizes, so the sources
        // are let go only after it, along with whatever they capture.
        m_context.load_master_stylesheet(kDefaultStyles);
        document = html::document::createFromUTF8(text.c_str(), this, &m_context);
        document->render(m_viewSize.x);
        m_sources = {};
    }
    // The document is declared first and would be destroyed last, after the fonts and the context.
    // Its own destruction calls delete_font on this object, so it has to go while the container is
    // still whole.
    ~Container() { document.reset(); }

    // The library may pass a null or empty base, which means the page's own.
    std::string Absolute(const std::string& reference, const char* base = nullptr) const {
        return Resolve(base && *base ? base : m_base, reference);
    }

    html::document::ptr document;
    Painter* painter = nullptr;

private:
    struct Face {
        TextStyle style;
        bool underlined;
    };

    html::uint_ptr create_font(const char*, int size, int weight, html::font_style, unsigned decoration,
                               html::font_metrics* metrics) override {
        const TextStyle style{.font = weight >= 600 ? Font::Bold() : Font::Regular(), .size = static_cast<float>(size)};
        const float height = style.size * style.lineSpacing;
        metrics->height = static_cast<int>(std::lround(height));
        // Half of the line's extra height goes above the glyphs, and the baseline lies the font's
        // ascent below that. The descent is the remainder, so that the two add up to the height
        // despite rounding.
        metrics->ascent = static_cast<int>(std::lround((height - style.size) / 2 + style.size * Font::kAscent));
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = size / 2;
        m_faces.push_back({style, (decoration & html::font_decoration_underline) != 0});
        // The handle is the index plus one: the first face gets 1, and 0 stays free to mean no
        // font. FaceOf takes the one off again, and at() throws for a handle that was never given
        // out.
        return m_faces.size();
    }
    const Face& FaceOf(html::uint_ptr font) const { return m_faces.at(font - 1); }

    int text_width(const char* text, html::uint_ptr font) override {
        const TextStyle& style = FaceOf(font).style;
        float ems = 0;
        // Advances are summed in ems and rounded once at the end, so that the error of a whole run
        // stays within half a pixel.
        for (const char32_t character : DecodeUtf8(text)) ems += style.font->Advance(character);
        return static_cast<int>(std::lround(ems * style.size));
    }

    /// The library would break Japanese only between ideographs.
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        std::u32string word;
        const auto endWord = [&] {
            // The exchange leaves the word empty for the next one. Two spaces in a row therefore
            // give two calls of onSpace and no empty word between them.
            if (!word.empty()) onWord(EncodeUtf8(std::exchange(word, {})).c_str());
        };
        for (const char32_t character : DecodeUtf8(text)) {
            const bool space = std::u32string_view(U" \t\n\r\f").find(character) != std::u32string_view::npos;
            // "ab c" gives the word ab, the space, then c. The check for an empty word also guards
            // back(), which needs at least one character.
            if (space || (!word.empty() && MayBreakBetween(word.back(), character))) endWord();
            if (space)
                onSpace(EncodeUtf8({&character, 1}).c_str());
            else
                word += character;
        }
        endWord();
    }

    void draw_text(html::uint_ptr, const char* text, html::uint_ptr font, html::web_color color,
                   const html::position& box) override {
        const Face& face = FaceOf(font);
        const Rect area = ToRect(box);
        // Text is placed by its top left corner, which is the largest y here because the painter
        // counts upwards.
        painter->DrawText(TextLayout(text, face.style), {area.min.x, area.max.y}, ToColor(color));
        if (face.underlined) painter->FillRect({area.min, {area.max.x, area.min.y + 1}}, ToColor(color));
    }

    /// Numbers come through draw_text.
    void draw_list_marker(html::uint_ptr, const html::list_marker& marker) override {
        painter->FillRect(ToRect(marker.pos), ToColor(marker.color));
    }

    /// Pictures are drawn as backgrounds, once and without tiling.
    void draw_background(html::uint_ptr, const html::background_paint& paint) override {
        if (paint.color.alpha > 0) painter->FillRect(ToRect(paint.clip_box), ToColor(paint.color));
        // A paint with only a colour has an empty image, for which PictureAt gives null.
        if (const Sprite* picture = PictureAt(paint.image.c_str(), paint.baseurl.c_str()))
            painter->DrawSprite(*picture, ToRect({paint.position_x, paint.position_y, paint.image_size.width,
                                                  paint.image_size.height}));
    }

    void draw_borders(html::uint_ptr, const html::borders& borders, const html::position& box, bool) override {
        const auto draw = [&](const html::border& border, const html::position& strip) {
            // The styles none and hidden come first in the library's enumeration, so this passes
            // every visible style. Dotted and dashed borders come out as solid strips too.
            if (border.width > 0 && border.style > html::border_style_hidden)
                painter->FillRect(ToRect(strip), ToColor(border.color));
        };
        draw(borders.top, {box.x, box.y, box.width, borders.top.width});
        // A box at y 10 with a height of 40 ends at 50, so a bottom border of 2 starts at 48.
        draw(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
        draw(borders.left, {box.x, box.y, borders.left.width, box.height});
        draw(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
    }

    // Rounded corners are not followed; the clip is the plain box. The painter keeps a stack, and
    // del_clip takes off what this pushes.
    void set_clip(const html::position& box, const html::border_radiuses&, bool, bool) override {
        painter->PushClip(ToRect(box));
    }
    void del_clip() override { painter->PopClip(); }

    void load_image(const char* source, const char* base, bool) override {
        if (!m_sources.picture) return;
        const std::string url = Absolute(source, base);
        // Keyed by absolute address, so a picture used in several places is fetched and decoded
        // once. A null result is kept as well and counts as no picture.
        if (!m_pictures.contains(url)) m_pictures[url] = Sprite::Decode(m_sources.picture(url));
    }
    const Sprite* PictureAt(const char* source, const char* base) const {
        // An empty source is caught first, since resolving it would give the address of the base
        // itself.
        const auto found = *source ? m_pictures.find(Absolute(source, base)) : m_pictures.end();
        return found == m_pictures.end() ? nullptr : found->second.get();
    }
    void get_image_size(const char* source, const char* base, html::size& size) override {
        const Sprite* picture = PictureAt(source, base);
        // A picture that is missing reports 0 by 0. The sprite's size is in units and the library
        // wants pixels.
        const Vec2 pixels = picture ? glm::round(picture->Size() * Sprite::kPixelsPerUnit) : Vec2(0);
        size.width = static_cast<int>(pixels.x);
        size.height = static_cast<int>(pixels.y);
    }

    void import_css(std::string& text, const std::string& reference, std::string& base) override {
        // The base comes in as that of the importing sheet and goes out as the imported sheet's
        // address, so that relative references inside resolve against that sheet and not the page.
        base = Absolute(reference, base.c_str());
        // Once each, or sheets that import each other would never end.
        if (m_sheets.insert(base).second) text = m_sources.styleSheet(base);
    }
    void set_base_url(const char* url) override {
        // Resolved against the present base, so a relative one works too; references resolved
        // later against the page use the new one.
        if (url) m_base = Absolute(url);
    }

    void get_client_rect(html::position& client) const override { client = {0, 0, m_viewSize.x, m_viewSize.y}; }
    void get_media_features(html::media_features& media) const override {
        media.type = html::media_type_screen;
        media.width = media.device_width = m_viewSize.x;
        media.height = media.device_height = m_viewSize.y;
    }
    void get_language(std::string& language, std::string&) const override { language = "ja"; }
    // CSS counts 96 pixels and 72 points to the inch: 12 points are 16 pixels, and 10 are 13 after
    // the integer division.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    void delete_font(html::uint_ptr) override {}
    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const html::document::ptr&, const html::element::ptr&) override {}
    void on_anchor_click(const char*, const html::element::ptr&) override {}
    void transform_text(std::string&, html::text_transform) override {}
    // Null leaves the library to create its own element for the tag.
    html::element::ptr create_element(const char*, const html::string_map&, const html::document::ptr&) override {
        return nullptr;
    }

    std::string m_base;
    // Whole pixels, as the library lays out in integers; a fraction is cut off.
    glm::ivec2 m_viewSize;
    Sources m_sources;
    html::context m_context;
    // Only grows. Handles are positions in it, so removing a face in delete_font would make later
    // handles point at the wrong one.
    std::vector<Face> m_faces;
    std::map<std::string, std::shared_ptr<Sprite>> m_pictures;
    std::set<std::string> m_sheets;
};

HtmlDocument::HtmlDocument(const std::string& html, const std::string& url, Vec2 viewSize, Sources sources)
    : m_container(std::make_unique<Container>(html, url, viewSize, std::move(sources))) {}

// Defined here because the unique_ptr needs the complete container to delete it, and the header
// only declares that class.
HtmlDocument::~HtmlDocument() = default;

float HtmlDocument::Height() const { return static_cast<float>(m_container->document->height()); }

std::string HtmlDocument::Text() const {
    std::string text;
    // Starts at the body, which leaves out the title and the rest of the head. Without a body the
    // text is empty.
    if (const auto body = m_container->document->root()->select_one("body")) body->get_text(text);
    return text;
}

std::optional<std::string> HtmlDocument::LinkAt(Vec2 point) const {
    const glm::ivec2 at = point;
    // The hit is the innermost element, such as bold text within a link, so the search climbs
    // through the parents to the nearest anchor with an href. The point counts from the top of the
    // document, not of the scrolled view.
    for (auto element = m_container->document->root()->get_element_by_point(at.x, at.y, at.x, at.y); element;
         element = element->parent()) {
        const char* reference = element->get_attr("href");
        if (reference && std::string_view(element->get_tagName()) == "a") return m_container->Absolute(reference);
    }
    return {};
}

void HtmlDocument::Draw(Painter& painter, Vec2 viewSize, float scroll) const {
    const html::position visible(0, 0, static_cast<int>(viewSize.x), static_cast<int>(viewSize.y));
    m_container->painter = &painter;
    // Scrolling moves the document up: at a scroll of 100, what lies at 250 is drawn at 150. The
    // visible box stays in view coordinates and does not move along.
    m_container->document->draw(0, 0, -static_cast<int>(scroll), &visible);
    // The painter is borrowed for this one call, and the drawing callbacks may use it only within
    // it.
    m_container->painter = nullptr;
}

}  // namespace platform
