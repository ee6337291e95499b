#pragma once

#include "app/widgets/mode_screen.h"
#include "scenes/theme/stage.h"
#include "scenes/theme/theme.h"

/// The places of a band's buttons, from the middle of its height.
inline constexpr float kBandTop = 270, kBandBottom = -270, kBandStep = 84;

template <class T>
struct ScreenParts {
    Ref<T> screen;
    /// The whole canvas, which lets presses through.
    theme::Box root;
    /// Put buttons in with At(kMiddle, {0, y}); the screen moves them to the middle of their band.
    theme::Box left, right;
};

/// A mode screen, named after its class. `inset` is how far from the canvas's edges its two columns start.
template <class T>
ScreenParts<T> AddModeScreen(const theme::Stage& stage, float inset = 0) {
    const theme::Box root = stage.root.Child(theme::ClassName(typeid(T))).Fill();
    const Ref<T> screen = root.Add<T>();
    screen->m_Canvas = stage.root.area();
    theme::AddOpenClose(root.object(), nullptr, {}, BIND(screen, CloseUI).action, ModeScreen::kCloseState);
    return {screen, root, root.Child("Left_UI").At(theme::kLeft, {inset, 0}),
            root.Child("Right_UI").At(theme::kRight, {-inset, 0})};
}

/// A line at the top of the field that says what this mode is for.
void AddModeHint(theme::Box root, std::string text);

/// The pieces of the editor's scene.
void BuildSelection(const theme::Stage& stage);
Ref<ModeScreen> BuildHistoryScreen(const theme::Stage& stage);
Ref<ModeScreen> BuildPhysicsScreen(const theme::Stage& stage);
