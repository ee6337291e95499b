#pragma once

#include "engine/ui/scroll_view.h"

namespace engine::ui {

/// One choice among texts. A tap opens the child "Dropdown List" over the rest of the canvas, scrolled to the chosen
/// row; a press anywhere else closes it.
class Dropdown : public Control {
public:
    /// Also when code sets another value.
    Action onChange;
    Ref<Text> caption;
    float rowHeight = 55;
    /// The list scrolls when its rows need more.
    float listHeight = 275;
    /// The look of the list, whose content must be a column, and of a row in that content.
    std::function<Ref<ScrollView>(Ref<Area> parent)> makeList;
    std::function<Ref<Button>(Ref<Area> content, const std::string& text, bool chosen)> makeRow;

    const std::vector<std::string>& Options() const { return m_options; }
    /// The value stays, even beyond a shorter list, and the handler does not run.
    void SetOptions(std::vector<std::string> options);
    void AddOption(std::string option);

    int Value() const { return m_value; }
    /// Kept within the options; nothing happens without any.
    void SetValue(int value);
    /// Chooses the first option with that text; false when there is none.
    bool Select(std::string_view text);
    /// The text of the chosen option; empty without options.
    std::string Caption() const;

    bool IsOpen() const { return m_list && !m_list->IsDoomed(); }
    void Close();
    void OnDisable() override { Close(); }

protected:
    void OnTap() override;

private:
    void ShowCaption();
    void PlaceList(Area& list) const;

    std::vector<std::string> m_options;
    int m_value = 0;
    Ref<Object> m_list, m_shield;
};

}  // namespace engine::ui
