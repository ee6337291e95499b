/*
 * Gives dialogs and panels their frames and their opening and closing motion. The dressing
 * functions work on a box that already exists, and the animator then moves the whole object on two
 * triggers.
 */
#include "scenes/theme/theme.h"

namespace theme {

// The trigger is "Close" whatever the closing state is called, so `closeState` renames the state
// alone. Each callback belongs to its state and runs when that state's tweens have ended.
Ref<Animator> AddOpenClose(Ref<Object> root, Ref<Object> grown, Action onOpened, Action onClosed,
                           const std::string& closeState) {
    const auto animator = root->Add<Animator>();
    animator->AddState({"Open",
                        kOpenSeconds,
                        {tween::Fade(root, 0, 1), tween::Scale(grown, 0.9f, 1).Eased(ease::Overshoot)},
                        std::move(onOpened)});
    animator->AddState({closeState,
                        kCloseSeconds,
                        {tween::Fade(root, 1, 0).Eased(ease::InOut), tween::Scale(grown, 1, 0.95f)},
                        std::move(onClosed)});
    animator->OnTrigger("Open", "Open");
    animator->OnTrigger("Close", closeState);
    return animator;
}

Box DressDialog(Box box, Vec2 size) {
    box.area()->SetSize(size);
    box.area()->solid = true;
    box.Plate(kSurface, kLine, 0.7f, 20);
    // A size of {560, 0} keeps the width and lets the column set the height.
    box.MakeColumn(kGap + 4, kPadding)->fitsHeight = size.y == 0;
    return box;
}

void DressPanel(Box box, std::string title) {
    box.area()->solid = true;
    box.Wallpaper();
    if (title.empty()) return;
    const Box header = box.Child("Header").Band(kTop, kHeaderHeight);
    header.Add<ui::Image>(nullptr, kSurface.WithAlpha(0.8f));
    header.Title(std::move(title)).Fill()->verticalAlign = 0.5f;
}

// Relies on the Itanium ABI, where a class outside any namespace is written as its length and
// name: "12DialogRename" becomes "DialogRename". A class inside a namespace begins with N, so
// nothing would be stripped.
std::string ClassName(const std::type_info& type) {
    const std::string_view mangled = type.name();
    return std::string(mangled.substr(mangled.find_first_not_of("0123456789")));
}

}  // namespace theme
