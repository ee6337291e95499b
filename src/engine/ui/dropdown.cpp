/*
 * Shows the chosen text in a caption and, on a tap, builds a list of rows that lasts until Close.
 * OnTap first lays a huge shield under the dropdown's area, then adds the list beside it. A row's
 * click closes both and goes through SetValue, which clamps, updates the caption and notifies.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

constexpr float kGap = 4;

/// Covers everything behind the open list, and keeps the wheel and drags from reaching it.
class Shield final : public Component, public PointerHandler {
public:
    explicit Shield(Ref<Dropdown> owner) : m_owner(owner) {}

    void OnPointerDown(const PointerEvent&) override { m_owner->Close(); }
    bool OnWheel(Vec2) override { return true; }

private:
    Ref<Dropdown> m_owner;
};

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    m_options = std::move(options);
    Close();
    ShowCaption();
}

void Dropdown::AddOption(std::string option) {
    m_options.push_back(std::move(option));
    ShowCaption();
}

void Dropdown::SetValue(int value) {
    if (m_options.empty()) return;
    // SetOptions can leave the value beyond the list, so clamping alone may count as a change: a
    // stale 7 set again among three options becomes 2 and notifies.
    const int before = std::exchange(m_value, std::clamp(value, 0, static_cast<int>(m_options.size()) - 1));
    ShowCaption();
    if (m_value != before) Notify(onChange);
}

bool Dropdown::Select(std::string_view text) {
    const auto found = std::ranges::find(m_options, text);
    if (found == m_options.end()) return false;
    SetValue(static_cast<int>(found - m_options.begin()));
    return true;
}

std::string Dropdown::Caption() const {
    return m_options.empty() ? "" : m_options[std::min<size_t>(m_value, m_options.size() - 1)];
}

void Dropdown::ShowCaption() {
    if (caption) caption->text = Caption();
}

void Dropdown::Close() {
    Destroy(m_list);
    Destroy(m_shield);
}

void Dropdown::OnTap() {
    if (IsOpen() || m_options.empty()) return;
    const Ref<Area> shield = Area::Create("Shield", area(), Vec2(1e5f));
    shield->floats = true;
    m_shield = shield->object();
    m_shield->Add<Shield>(this);

    const Ref<ScrollView> list = makeList(shield->Parent());
    list->area()->floats = true;
    m_list = list->object();
    m_list->SetName("Dropdown List");
    for (int index = 0; index < std::ssize(m_options); ++index) {
        const Ref<Button> row = makeRow(list->content, m_options[index], index == m_value);
        row->area()->SetHeight(rowHeight);
        // Closes before setting the value, so that an onChange handler finds the dropdown closed.
        row->onClick = [self = Ref(this), index] {
            self->Close();
            self->SetValue(index);
        };
    }
    PlaceList(*list->area());
    // SetPosition arranges the content's stack, so this call makes Range() current for the next
    // line; it needs the height PlaceList has set.
    list->SetPosition(1);
    // With a range of 275 and rows of 55, value 2 gives 1 - 110 / 275 = 0.6, which puts that row
    // at the top.
    if (list->Range() > 0) list->SetPosition(1 - static_cast<float>(m_value) * rowHeight / list->Range());
}

void Dropdown::PlaceList(Area& list) const {
    const Rect own = area()->LocalRect();
    const Rect screen = object()->WorldMatrix().Inverse().Bounds(object()->GetInParents<Canvas>()->Bounds());
    const float height = std::min(listHeight, rowHeight * static_cast<float>(m_options.size()));
    const bool fitsBelow = own.min.y - kGap - height >= screen.min.y;
    // Without room below, the list goes above, lowered over the dropdown if it would pass the
    // canvas top.
    const float top = fitsBelow ? own.min.y - kGap : std::min(own.max.y + kGap + height, screen.max.y);
    list.SetAnchor({0.5f, 1});
    list.SetPivot({0.5f, 1});
    list.SetSize({own.Size().x, height});
    list.SetAnchoredPosition({0, top - own.max.y});
}

}  // namespace engine::ui
