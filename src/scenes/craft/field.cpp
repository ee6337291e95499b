/*
 * Sets up the world behind the editor's screens: its cameras, parts, walls, drawing area and
 * music, then the side bands and the clear display on top. SetUpField runs the steps and starts
 * with the stage, whose root the last two are built on. Layer masks decide what each camera draws,
 * so the layer given to an object settles whether it shows on the screen, in the captured
 * overview, or in both. The capture camera's texture is returned with the stage, so that the zoom
 * screen can show it.
 */
#include "scenes/craft/field.h"

#include "app/widgets/mode_screen.h"
#include "craft/manager/parts_manager.h"
#include "craft/manager/physics_personal_manager.h"
#include "craft/play/physics_draw_manager.h"
#include "craft/tags.h"
#include "editor/capture_manager.h"
#include "editor/craft_bgm_manager.h"
#include "editor/screens/grid_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_picker.h"
#include "engine/render/texture.h"

using namespace theme;
using namespace velmor::physics::craft;
using define::Layer;

namespace {

Ref<Camera> AddCamera(std::string name, LayerMask mask) {
    const Ref<Object> object = Object::Create(std::move(name));
    object->SetPosition({0, 0, -5});
    const auto camera = object->Add<Camera>();
    camera->mask = mask;
    return camera;
}

void BuildScreenCameras() {
    // The empty mask makes this camera draw no objects; it only fills the screen with the night
    // colour. Its order puts it before the grid's camera, which would otherwise be painted over.
    const auto background = AddCamera("BackgroundCamera", 0);
    background->order = kGridCameraOrder - 1;
    background->clearColor = kNight;
    FitToScreen(background);

    const auto main = AddCamera("MainCamera", ~MaskOf(kUiLayer, GridManager::kLayer, kOverviewLayer));
    main->object()->SetTag("MainCamera");
    main->object()->Add<ColliderPicker>();
    FitToScreen(main);
}

std::shared_ptr<Texture> BuildCaptureCamera() {
    // Unlike MainCamera, this one keeps kOverviewLayer, where the zoom frame lies, and leaves out
    // the line frames.
    const auto camera = AddCamera("CaptureCamera", ~MaskOf(kUiLayer, GridManager::kLayer, Layer::LINE_FRAME_LAYER));
    camera->clearColor = kNight;
    camera->target = Texture::CreateTarget({406, 320});
    camera->object()->Add<CaptureManager>();
    return camera->target;
}

void BuildDrawingArea() {
    const Ref<Object> object = Object::Create("PhysicsDrawManager");
    object->SetLayer(Layer::DRAW_AREA_LAYER);
    // `kInnerCorner` is measured from the middle, so twice that spans the whole inner field. As a
    // trigger, the area detects without pushing balls or parts away.
    object->Add<BoxCollider>(2.f * kInnerCorner)->SetTrigger(true);
    const auto manager = object->Add<PhysicsDrawManager>();
    manager->m_DefaultBall.friction = 0.4f;
    manager->m_DefaultBall.bounciness = 0;
    manager->m_Halo = Sprite::Load("craft/ball_halo.svg");
}

void BuildMusic() {
    const auto music = Object::Create("CraftBGMManager")->Add<CraftBGMManager>();
    // Both paths must match those registered in asset_records.cpp.
    music->masterDataInformation =
        Resources::Load<karst::resman::res::AssetInformation>("AssetInformation/CraftAudioMaster");
    music->defaultBgm = Resources::Load<velmor::brix::CraftAudioInformation>("CraftAudio/Default");
}

/// They let the world show through: in the editor, parts may lie behind them.
void BuildSideBands(Box root) {
    constexpr float kWiderThanAnyScreen = 2000;
    for (const float side : {-1.f, 1.f}) {
        const float edge = side * ModeScreen::kFieldWidth / 2;
        const auto add = [&](float width, Color color) {
            // Places each picture by its middle, so half its width is added to the edge: the 2000
            // wide band is centred 1000 beyond the field's edge and begins exactly on it. The
            // factor `side` mirrors this for the left.
            root.Picture({width, 640}).Name("SideBand").At(kMiddle, {edge + side * width / 2, 0})->color = color;
        };
        add(kWiderThanAnyScreen, kSurface.WithAlpha(0.72f));
        add(1, kLine.WithAlpha(0.35f));
    }
}

}  // namespace

Field SetUpField() {
    const Stage stage = SetUpStage(Behind::World);
    BuildScreenCameras();
    auto overview = BuildCaptureCamera();

    const Ref<Object> parts = Object::Create("PartsManager");
    parts->SetLayer(Layer::GAME_LAYER);
    parts->Add<PartsManager>();
    Object::Create("PhysicsPersonalManager")->Add<PhysicsPersonalManager>();

    BuildWalls();
    BuildDrawingArea();
    BuildMusic();
    BuildSideBands(stage.root);
    BuildClearDisplay(stage.root);
    return {stage, std::move(overview)};
}
