/*
 * Shows one notice at a time, each a component on its own object. Show removes the one before,
 * OnUpdate ages the new one until its lifetime ends, and Paint derives the fade from the same age.
 */
#include "platform/toast.h"

#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace platform {
namespace {

constexpr int kSortingOrder = 400;
constexpr float kFadeSeconds = 0.2f;
constexpr Vec2 kPadding{26, 12};

std::shared_ptr<Sprite> MakePlate() {
    auto plate = Sprite::FromSvg(R"(<svg viewBox="0 0 48 48"><rect x="1" y="1" width="46" height="46" rx="18"
                                    fill="#1b2440" stroke="#7f92c4" stroke-width="1.5"/></svg>)",
                                 {48, 48});
    // The plate's curves end 19 from its edge, inside this border, so stretching touches only the
    // straight parts.
    plate->border = {22, 22, 22, 22};
    return plate;
}

const Sprite& Plate() {
    static Global<std::shared_ptr<Sprite>> plate;
    if (!*plate) *plate = MakePlate();
    return **plate;
}

}  // namespace

void Toast::Show(const std::string& message) {
    if (m_showing) Destroy(m_showing->object());
    m_showing = Object::Create("Toast")->Add<Toast>(message);
    m_showing->object()->KeepAcrossScenes();
}

// Members are initialised in the order of the class: the layout needs the message, and the
// lifetime needs the layout. Twenty characters stay for 3 seconds.
Toast::Toast(std::string message)
    : m_message(std::move(message)),
      m_layout(m_message, {.size = 20, .wrapWidth = ScreenSize().x * 0.8f, .align = TextAlign::Center}),
      m_lifetime(2 + 0.05f * static_cast<float>(m_layout.Characters().size())) {
    sortingOrder = kSortingOrder;
}

void Toast::OnUpdate() {
    m_age += Time::DeltaSeconds();
    if (m_age >= m_lifetime) Destroy(object());
}

void Toast::Paint(Painter& painter) const {
    const Vec2 size = m_layout.Size();
    const Vec2 center{ScreenSize().x / 2, 60 + size.y / 2};
    // Rises over the first 0.2 seconds and falls over the last: at an age of 0.1 it is 0.5.
    painter.SetTint(Color().WithAlpha(glm::clamp(std::min(m_age, m_lifetime - m_age) / kFadeSeconds, 0.f, 1.f)));
    painter.DrawSliced(Plate(), Rect::Around(center, size + 2.f * kPadding), 1);
    painter.DrawText(m_layout, center + Vec2(-size.x, size.y) / 2.f, Color());
}

}  // namespace platform
