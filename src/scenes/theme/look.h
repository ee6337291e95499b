#pragma once

#include "app/widgets/usable_button.h"
#include "engine/prelude.h"
#include "engine/render/sprite.h"
#include "engine/ui/tween.h"

/// Luminous line art on a near-black blue. Cyan marks what can be touched, pink the main action.
namespace theme {

inline constexpr Color kNight = Color::Hex(0x060a18);
/// The inside of a dialog, of a card on it, and of a field or track.
inline constexpr Color kSurface = Color::Hex(0x0d1632);
inline constexpr Color kRaised = Color::Hex(0x7fa6ff, 0.08f);
inline constexpr Color kSunken = Color::Hex(0x030612, 0.75f);
/// Frames and rules, which cannot be touched.
inline constexpr Color kLine = Color::Hex(0x5f82e8);
inline constexpr Color kCyan = Color::Hex(0x46e4ff);
inline constexpr Color kPink = kUsableButtonColor.WithAlpha(1);
inline constexpr Color kYellow = Color::Hex(0xffd84d);
inline constexpr Color kRed = Color::Hex(0xff6b7d);
inline constexpr Color kWhite{};
inline constexpr Color kMuted = Color::Hex(0x9aabd6);

/// Type sizes and lengths, in canvas units; the canvas is 640 high and at least 960 wide.
inline constexpr float kTitleSize = 28, kBodySize = 22, kSmallSize = 17, kCaptionSize = 13;
inline constexpr float kGap = 16, kPadding = 28, kRadius = 12;
inline constexpr float kButtonHeight = 58, kRowHeight = 52, kIconButtonSize = 68, kHeaderHeight = 64;

inline constexpr float kOpenSeconds = 0.15f, kCloseSeconds = 0.1f, kFadeSeconds = 0.25f;

/// The layer that the UI camera draws.
inline constexpr char kUiLayer[] = "UI";

/// Places on a rectangle, for anchors and pivots.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kMiddle{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// assets/icons/NAME.svg. An icon is white, to be tinted, and drawn in a few round strokes with a margin of 6:
///
///     <svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48" fill="none" stroke="#fff" stroke-width="3"
///          stroke-linecap="round" stroke-linejoin="round"> ... </svg>
///
/// Give its main shape fill="#fff" fill-opacity=".18". Text, filters, masks and <use> are not drawn.
std::shared_ptr<Sprite> IconSprite(std::string_view name);

/// White rounded rectangles that stretch to any size: filled, outlined, and the light around an outline.
std::shared_ptr<Sprite> FillSprite(float radius = kRadius);
std::shared_ptr<Sprite> EdgeSprite(float radius = kRadius);
/// Draw it with an outset of kGlowReach.
std::shared_ptr<Sprite> GlowSprite(float radius = kRadius);
inline constexpr float kGlowReach = 14;
/// A soft round light, brightest in the middle.
std::shared_ptr<Sprite> HaloSprite();

}  // namespace theme
