/*
 * Builds the common base of a scene: input, sound, web calls, a UI camera, and canvases for the
 * scene and for the dialogs above it. The camera is made before the canvases, since each of these
 * is fitted to the camera it is given. The window stage follows the same path with a canvas size
 * of its own, and leaves out sound, web calls, dialogs and the screen correction.
 */
#include "scenes/theme/stage.h"

#include "app/dialogs/dialog_manager.h"
#include "app/sound_manager.h"
#include "app/widgets/screen_fitting.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/paths.h"
#include "engine/input/event_system.h"
#include "engine/io/file.h"
#include "online/webapi/call_manager.h"

namespace theme {
namespace {

// A file that cannot be read goes to the decoder as empty data. When decoding fails, the error is
// logged and the null clip still takes its place in the list, so the clips after it keep their
// positions.
std::shared_ptr<AudioClip> LoadSound(std::string_view name) {
    const auto file = Paths::Assets() / fmt::format("sounds/{}.ogg", name);
    const auto clip = AudioClip::Decode(ReadFile(file).value_or(""));
    if (!clip) Log::Error("Cannot read the sound {}", file.string());
    return clip;
}

// Does nothing when an object of that name is there already, so the existing sources and clips
// stay in use.
void AddSoundManager() {
    if (Object::Find("SoundManager")) return;
    const Ref<Object> object = Object::Create("SoundManager");
    const auto sound = object->Add<SoundManager>();
    sound->m_BgmSource = object->Add<AudioSource>();
    sound->m_BgmSource->loop = true;
    sound->m_BgmList = {LoadSound("menu")};
    sound->m_SeSource = object->Add<AudioSource>();
    sound->m_SeList = {LoadSound("button"), LoadSound("clear")};
}

Ref<Camera> AddUiCamera() {
    const Ref<Object> object = Object::Create("UICamera");
    object->SetPosition({-20, 0, 0});
    const auto camera = object->Add<Camera>();
    camera->mask = MaskOf(kUiLayer);
    camera->order = 100;
    return camera;
}

Box AddCanvasFor(Ref<Camera> camera, std::string name, int order) {
    const Box root = AddCanvas(std::move(name), order);
    const auto canvas = root.object()->Get<ui::Canvas>();
    canvas->camera = camera;
    // The fit goes by the camera's view, so the camera has to be set first.
    canvas->Fit();
    return root;
}

void AddDialogManager(Ref<Camera> camera) {
    const Box root = AddCanvasFor(camera, "DialogManager", kDialogOrder);
    const auto manager = root.Add<DialogManager>();
    const Box backdrop = root.Child("m_BackImage").Fill().Hide();
    // While shown, it takes the presses that would otherwise reach the scene's canvas below.
    backdrop.area()->solid = true;
    // Not from 0, where it would let a press through.
    backdrop.Add<Animator>()->AddState(
        {"Darken", 0.15f, {tween::Fade(backdrop.object(), 0.01f, 1).Eased(ease::InOut)}});
    manager->m_BackImage = backdrop.Add<ui::Image>(nullptr, Color::Hex(0x02040c, 0.72f));
    manager->m_ParantCanvas = root.area();
}

}  // namespace

Stage SetUpStage(Behind behind) {
    // Lives until the function returns, so it spans the building of everything below.
    const Assembly wiredFirst;
    Object::Create("EventSystem")->Add<EventSystem>();
    AddSoundManager();
    Object::Create("WebApiCallManager")->Add<WebApiCallManager>();
    const Ref<Camera> camera = AddUiCamera();
    // Comes before the canvases, which would otherwise be fitted to a view without its bars.
    FitToScreen(camera);
    const Box root = AddCanvasFor(camera, "Canvas", kSceneOrder);
    if (behind == Behind::Wallpaper) root.Wallpaper();
    AddDialogManager(camera);
    return {camera, root.object()->Get<ui::Canvas>(), root};
}

Stage SetUpWindowStage(Vec2 size) {
    const Assembly wiredFirst;
    Object::Create("EventSystem")->Add<EventSystem>();
    const Ref<Camera> camera = AddUiCamera();
    const Box root = AddCanvasFor(camera, "Canvas", kSceneOrder);
    const auto canvas = root.object()->Get<ui::Canvas>();
    canvas->referenceSize = size;
    // AddCanvasFor has already fitted the canvas with its earlier reference size, so the new one
    // needs a second fit.
    canvas->Fit();
    root.Wallpaper();
    return {camera, canvas, root};
}

Box AddCanvas(std::string name, int order) {
    const Box root = Root(std::move(name));
    root.Add<ui::Canvas>()->sortingOrder = order;
    return root;
}

void FitToScreen(Ref<Camera> camera) {
    const auto fix = camera->object()->Add<velmor::physics::craft::CamerAspectFix>();
    fix->m_IsWidthChange = false;
    // Now as well as in its first frame, so that what is being built can measure the canvas.
    fix->OnStart();
}

}  // namespace theme
