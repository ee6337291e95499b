/*
 * Turns text into positioned characters in two passes: BreakLines splits them into lines and
 * measures the block, then PlaceCharacters aligns each line within the widest. The order matters,
 * because alignment needs the final width. Positions start at the top left with y up, so lines go
 * down into negative y. CaretPosition and IndexAt search the finished lines, of which there is
 * always at least one.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/utf8.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー〜～…‥」』）］｝】〕〉》’”％々ゝゞヽヾ゛゜"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ｡､｣ｰﾞﾟ,.:;!?)]}%";
constexpr std::u32string_view kNeverLast = U"「『（［｛【〔〈《‘“｢([{";

bool IsSpace(char32_t code) { return code == U' ' || code == U'\t' || code == U'\u3000'; }

/// Whether its script is written without spaces between words.
bool IsWide(char32_t code) { return code >= 0x2E80; }

float AdvanceOf(const Font& font, char32_t code) {
    // A tab is as wide as four spaces wherever it stands; other control characters, line feeds
    // included, take no width.
    if (code == U'\t') return 4 * font.Advance(U' ');
    return code < U' ' ? 0 : font.Advance(code);
}

}  // namespace

bool MayBreakBetween(char32_t before, char32_t after) {
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return IsSpace(before) || IsWide(before) || IsWide(after);
}

TextLayout::TextLayout(std::string_view text, TextStyle style) : m_style(std::move(style)) {
    if (!m_style.font && !text.empty()) m_style.font = Font::Regular();
    for (const char32_t code : DecodeUtf8(text))
        m_characters.push_back({code, {}, AdvanceOf(*m_style.font, code) * m_style.size});
    BreakLines();
    PlaceCharacters();
}

void TextLayout::BreakLines() {
    // The allowance lets a text fit the width that was measured from it.
    const float limit = m_style.wrapWidth > 0 ? m_style.wrapWidth + m_style.size * 0.001f : INFINITY;
    size_t begin = 0;
    size_t lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < m_characters.size();) {
        const Character& character = m_characters[i];
        const bool isLineFeed = character.code == U'\n';
        // Spaces and characters without width stay on the line before, even past the limit.
        // Requiring i > begin gives each wrapped line at least one character, so the loop advances
        // even when one is wider than the limit.
        const bool mayStartLine = i > begin && character.advance > 0 && !IsSpace(character.code);
        if (mayStartLine && MayBreakBetween(m_characters[i - 1].code, character.code)) lastBreak = i;
        width += character.advance;
        // With characters 2 wide and a limit of 8, "aa bbb" overflows at the second b. The scan
        // goes back to the first b, the last break, and measures it again on the new line. Without
        // a break since begin, the word is split at i.
        if (!isLineFeed && !(mayStartLine && width > limit)) {
            ++i;
            continue;
        }

        if (isLineFeed)
            ++i;
        else if (lastBreak > begin)
            i = lastBreak;
        AddLine(begin, i, !isLineFeed);
        begin = i;
        width = 0;
    }
    // Runs even for empty text or after a final line feed, giving the caret an empty line to stand
    // on.
    AddLine(begin, m_characters.size(), false);
}

void TextLayout::AddLine(size_t begin, size_t end, bool wrapped) {
    // Trailing spaces at a wrap stay in the line's range but not in its width, so they do not
    // shift centred or right-aligned text.
    size_t visibleEnd = end;
    while (wrapped && visibleEnd > begin && IsSpace(m_characters[visibleEnd - 1].code)) --visibleEnd;
    float width = 0;
    for (size_t i = begin; i < visibleEnd; ++i) width += m_characters[i].advance;
    m_lines.push_back({begin, end, 0, width});
    m_size = {std::max(m_size.x, width), m_size.y + LineHeight()};
}

void TextLayout::PlaceCharacters() {
    const float share = m_style.align == TextAlign::Left ? 0 : m_style.align == TextAlign::Center ? 0.5f : 1;
    float baseline = -(LineHeight() - m_style.size) / 2 - Font::kAscent * m_style.size;
    for (Line& line : m_lines) {
        line.left = (m_size.x - line.width) * share;
        float x = line.left;
        for (size_t i = line.begin; i < line.end; ++i) {
            m_characters[i].pen = {x, baseline};
            x += m_characters[i].advance;
        }
        baseline -= LineHeight();
    }
}

Vec2 TextLayout::CaretPosition(size_t index) const {
    // The last line that begins at or before the index; the first begins at 0, so there is one.
    const auto line = std::ranges::upper_bound(m_lines, index, {}, &Line::begin) - 1;
    return {index < m_characters.size() ? m_characters[index].pen.x : line->left + line->width,
            -LineHeight() * static_cast<float>(line - m_lines.begin())};
}

size_t TextLayout::IndexAt(Vec2 point) const {
    // Points above or below the text are held to the first or last line.
    const float row = std::min(std::max(0.0f, -point.y / LineHeight()), static_cast<float>(m_lines.size() - 1));
    const Line& line = m_lines[static_cast<size_t>(row)];
    for (size_t i = line.begin; i < line.end; ++i) {
        if (point.x < m_characters[i].pen.x + m_characters[i].advance / 2) return i;
    }
    // The place after a line's last character already belongs to the next line.
    return &line == &m_lines.back() ? line.end : line.end - 1;
}

}  // namespace engine
