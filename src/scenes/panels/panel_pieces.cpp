/*
 * Makes small pieces for the editor's panels, and keeps a text up to date by polling a function.
 */
#include "scenes/panels/panel_pieces.h"

namespace theme {
namespace {

class Narrator final : public Component {
public:
    Narrator(Ref<ui::Text> text, std::function<std::string()> source) : m_text(text), m_source(std::move(source)) {}

    // Asks the source anew on each late update, and switches the text's object off while the
    // answer is empty.
    void OnLateUpdate() override {
        m_text->text = m_source();
        m_text->object()->SetActive(!m_text->text.empty());
    }

private:
    Ref<ui::Text> m_text;
    std::function<std::string()> m_source;
};

}  // namespace

Box TightCard(const Builder& column, std::string name) {
    const auto card = column.Card().Name(std::move(name));
    card->padding = {kGap, 9};
    return card;
}

Piece<ui::Text> Hint(const Builder& parent, std::string text, Color color) {
    return parent.Paragraph(std::move(text), {kHintSize, color}).Name("Hint");
}

void KeepSaying(Ref<ui::Text> text, std::function<std::string()> source) {
    // The Narrator goes on the parent because it switches the text's own object off and must not
    // sit on what it disables. The text therefore needs a parent.
    text->object()->Parent()->Add<Narrator>(text, std::move(source));
}

}  // namespace theme
