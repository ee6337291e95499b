#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::shared_ptr<Font> font;  ///< The regular one when null.
    float size = 24;             ///< Of an em, in the units of the layout.
    float lineSpacing = 1.3f;    ///< A line's height in ems; its characters stand in the middle.
    float wrapWidth = 0;         ///< 0 leaves lines as long as they are.
    TextAlign align = TextAlign::Left;

    bool operator==(const TextStyle&) const = default;
};

/// Whether a line may end between two characters.
bool MayBreakBetween(char32_t before, char32_t after);

/// UTF-8 text set in lines. The origin is the top left of the text's own box, as wide as its longest line, and y
/// points up, so the text lies below zero. Wrapping keeps Latin words whole where they fit, and keeps closing
/// punctuation and small kana off the start of a line and opening brackets off its end.
class TextLayout {
public:
    struct Character {
        char32_t code;
        Vec2 pen;  ///< Its left end on the baseline.
        float advance;
    };

    struct Line {
        size_t begin, end;  ///< Indices into Characters(). A line includes the line feed or spaces that end it.
        float left, width;  ///< Without the spaces at which it was wrapped.
    };

    TextLayout() : TextLayout({}, {}) {}
    TextLayout(std::string_view text, TextStyle style);

    const TextStyle& Style() const { return m_style; }
    Vec2 Size() const { return m_size; }
    float LineHeight() const { return m_style.size * m_style.lineSpacing; }
    const std::vector<Character>& Characters() const { return m_characters; }
    /// Never empty.
    const std::vector<Line>& Lines() const { return m_lines; }

    /// The top of a caret, one line high, that stands before the given character, or after the last.
    Vec2 CaretPosition(size_t index) const;
    /// The character before which a click at this point puts the caret.
    size_t IndexAt(Vec2 point) const;

private:
    void BreakLines();
    void AddLine(size_t begin, size_t end, bool wrapped);
    void PlaceCharacters();

    TextStyle m_style;
    Vec2 m_size{0};
    std::vector<Character> m_characters;
    std::vector<Line> m_lines;
};

}  // namespace engine
