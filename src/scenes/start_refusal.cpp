#include "scenes/start_refusal.h"

#include "app/dialogs/dialog_common.h"
#include "craft/resource_paths.h"
#include "engine/application.h"
#include "engine/input/keys.h"
#include "scenes/theme/stage.h"

namespace {

using velmor::physics::craft::define::DialogPrefabPath;

/// In canvas units, drawn one to a pixel. Wider than the game's own common dialog, so that the longest headline, a
/// reason and its consequence, stays on one line.
constexpr float kDialogWidth = 760;
/// Around the dialog, with room for its glow.
constexpr float kMargin = 24;

/// Enter and Escape answer the dialog as its button does.
class AnswerByKeys final : public Component {
public:
    Ref<DialogCommon> dialog;

    void OnUpdate() override {
        if (Keys::WasPressed(Key::Enter) || Keys::WasPressed(Key::Escape)) dialog->PushButtonOk();
    }
};

/// Builds the dialog on a canvas of the screen's size, and gives the screen the size that the dialog needs.
void BuildRefusal(const std::string& message) {
    const theme::Stage stage = theme::SetUpWindowStage(Display::Size());
    const auto dialog = DialogBase::StartDialog(stage.root.area(), DialogPrefabPath::DIALOG_COMMON).As<DialogCommon>();
    dialog->area()->SetWidth(kDialogWidth);
    dialog->InitParams(message, Scenes::Quit, "OK", {}, {}, {}, {});
    dialog->object()->Add<AnswerByKeys>()->dialog = dialog;

    ui::UpdateLayout();
    const glm::ivec2 size = glm::ceil(dialog->area()->Size() + 2 * kMargin);
    Display::SetSize(size);
    stage.canvas->referenceSize = size;
}

}  // namespace

void ShowStartRefusal(const DisplayOptions& display, const std::string& message) {
    // Its height is a guess, which the dialog corrects before the first frame.
    const DisplayOptions window{
        .size = glm::ivec2(kDialogWidth + 2 * kMargin, 320), .mode = display.mode, .title = "Brix"};
    const SystemClock clock;
    Application application(window, clock);
    BuildRefusal(message);
    application.Run();
}
