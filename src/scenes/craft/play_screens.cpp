// The two ways to play a craft: the editor's screen for a test play, and the play scene.

#include "craft/play/physics_mode_ui_manager.h"
#include "craft/play/physics_play_manager.h"
#include "scenes/craft/field.h"
#include "scenes/craft/mode_screens.h"

using namespace theme;

namespace {

// Leaves the placing to the caller: the play scene puts it at the canvas's left edge, the editor's
// screen in its left column.
Piece<ui::Button> AddRetryButton(Box parent, Handler handler) {
    return parent.IconButton(std::move(handler), "retry_play", "リトライ", kPink);
}

void BuildPlayScene() {
    const Box root = SetUpField().stage.root;
    const auto play = Object::Create("PhysicsPlayManager")->Add<PhysicsPlayManager>();
    play->m_Canvas = root.area();
    // This scene has no mode screen and so no columns. Its two buttons hang from the edges of the
    // canvas itself, and the manager keeps a reference to both.
    FIELD(play, m_ButtomRetryRT) = AddRetryButton(root, BIND(play, PushRetry)).At(kLeft, {0, kBandTop});
    FIELD(play, m_ButtomExitRT) = root.IconButton(BIND(play, PushExit), "close", "やめる").At(kRight, {0, kBandTop});
}

// The scene is requested by this name, so the two must stay the same.
const RegisterScene kScene{"03_Physics", BuildPlayScene};

}  // namespace

Ref<ModeScreen> BuildPhysicsScreen(const Stage& stage) {
    const auto [play, root, left, right] = AddModeScreen<PhysicsModeUIManager>(stage);
    AddRetryButton(left, BIND(play, PushButtonRetry)).At(kMiddle, {0, kBandTop});
    right.IconButton(BIND(play, PushButtonCraftMode), "back", "編集へ").At(kMiddle, {0, kBandTop});
    return play;
}
