/*
 * Registers templates for the screen fader and for a row of user data, and draws the digit
 * sprites. The registering objects at namespace scope do their work while the program starts; they
 * hand over functions, and the objects and sprites themselves are built when those functions are
 * called. Paths and names are the only link to the code that uses the results, so both sides must
 * agree on them.
 */
#include "app/fade_manager.h"
#include "app/widgets/sprite_label.h"
#include "app/widgets/user_data_item.h"
#include "craft/resource_paths.h"
#include "scenes/theme/stage.h"

namespace {

using namespace theme;
using velmor::physics::craft::define::MenuPrefabPath;

Ref<Object> BuildFader() {
    // The order of 300 puts the cover above the dialogs' canvas at 100 as well as the scene's at
    // 0.
    const Box root = AddCanvas("FadeManager", kFaderOrder);
    const auto fader = root.Add<FadeManager>();
    const Box cover = root.Child("Cover").Fill();
    cover.Add<ui::Image>(nullptr, kNight);

    const auto fade = [&](float from, float to) { return tween::Fade(cover.object(), from, to).Eased(ease::InOut); };
    const auto animator = root.Add<Animator>();
    // The first state holds the cover clear, and no trigger leads back to it.
    animator->AddState({"Idle", 0, {fade(0, 0)}});
    // It is the picture that fades out, so the cover goes from clear to opaque. The callbacks
    // outlive this function and therefore hold `fader` by value.
    animator->AddState({"FadeOut", kFadeSeconds, {fade(0, 1)}, [fader] { fader->FadeOutAction(); }});
    animator->AddState({"FadeIn", kFadeSeconds, {fade(1, 0)}, [fader] { fader->FadeInAction(); }});
    animator->OnTrigger("FadeOut", "FadeOut");
    animator->OnTrigger("FadeIn", "FadeIn");
    return root.object();
}

Ref<Object> BuildUserDataItem() {
    const Box row = Root("UserDataItem", {600, kRowHeight});
    row.Plate(kRaised);
    row.MakeRow(kGap / 2, {kGap + 4, 0});
    const auto item = row.Add<UserDataItem>();
    FIELD(item, m_ItemTitle) = row.Label("", {20});
    // The value and its unit have fixed widths, so a longer number does not push the unit aside.
    FIELD(item, m_ItemContent) = row.Label("", {26, kCyan, TextAlign::Right, true}).Width(160);
    FIELD(item, m_ItemUnit) = row.Label("", {kSmallSize, kMuted}).Width(48);
    return row.object();
}

/// The digits, the minus and the plus, as strokes in a box of 30 by 48.
constexpr const char* kGlyphs[] = {
    "M6 16a9 9 0 0 1 18 0v16a9 9 0 0 1-18 0z",
    "M9 13l8-6v34",
    "M6 15a9 8 0 0 1 18 0c0 8-14 16-18 26h18",
    "M7 7h16L13 21a10 10 0 1 1-7 17",
    "M20 41V7L5 32h21",
    "M23 7H9L7 22c8-4 17 0 17 9s-11 13-18 7",
    "M19 7C11 13 6 22 6 32a9 9 0 0 0 18 0 9 9 0 0 0-18 0",
    "M6 7h18L12 41",
    "M15 22a7.5 7.5 0 0 1 0-15 7.5 7.5 0 0 1 0 15 9.5 9.5 0 0 1 0 19 9.5 9.5 0 0 1 0-19",
    "M11 41c8-6 13-15 13-25a9 9 0 0 0-18 0 9 9 0 0 0 18 0",
    "M7 24h16",
    "M7 24h16M15 16v16",
};

// The position in kGlyphs is the resource's name, padded to two digits: 7 is found under "07", the
// minus under "10" and the plus under "11". Reordering the strokes would change which sign each
// name gives.
struct RegisterDigits {
    RegisterDigits() {
        for (size_t index = 0; index < std::size(kGlyphs); ++index) {
            // The loader runs after the loop has moved on, so it keeps its own copy of `index`.
            RegisterResource(fmt::format("{}/{:02}", SpriteLabel::kDigits, index), [index] {
                constexpr char kSvg[] = R"(<svg viewBox="0 0 30 48" fill="none" stroke="#fff" stroke-width="5" )"
                                        R"(stroke-linecap="round" stroke-linejoin="round"><path d="{}"/></svg>)";
                // The size has the proportions of the 30 by 48 view box, so the strokes are not
                // distorted.
                return Sprite::FromSvg(fmt::format(fmt::runtime(kSvg), kGlyphs[index]), {0.3f, 0.48f});
            });
        }
    }
};

const RegisterTemplate kFader{FadeManager::kTemplatePath, BuildFader};
const RegisterTemplate kUserDataItem{MenuPrefabPath::RANKING_USER_DATA_ITEM, BuildUserDataItem};
const RegisterDigits kDigits;

}  // namespace
