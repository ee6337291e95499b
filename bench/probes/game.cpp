// probe-game JOB [game options]: does one job with the real game, drawn without a window, and prints one line.

#include <iostream>
#include <map>

#include "craft/manager/physics_personal_manager.h"
#include "engine/audio/audio.h"
#include "engine/input/event_system.h"
#include "engine/render/graphics.h"
#include "memory.h"
#include "online/connectors/craft_data_connect_loader.h"
#include "scenes/launch.h"
#include "support/craft_scene.h"
#include "support/crafts.h"

using namespace velmor::physics::craft;

namespace {

// Flushed at once, because the measuring process waits for this line and a pipe would otherwise
// hold it back.
void Report(double number) { std::cout << number << '\n' << std::flush; }

CraftScene::Document ManyParts(int count) {
    std::vector<PartOf> parts;
    for (int i = 0; i < count; ++i) {
        // Part 41 is column 1 of row 1. With a scale of 0.25 on a grid of 0.3, the parts are set
        // close together.
        const Vec2 place = Vec2(-5.85f, -3.6f) + 0.3f * Vec2(glm::ivec2(i % 40, i / 40));
        parts.push_back(PartOf(fmt::format("part{}", i), std::to_string(1 + i % 8), place).Scale(Vec2(0.25f)));
    }
    return CraftOf(parts);
}

/// Makes the account, downloads the content and stores a craft in the first slot.
void Install(const GameOptions& options) {
    // The taps follow the order of the screens, from the first prompts over the main menu and the
    // name to the first slot.
    Driver driver(options.display);
    LaunchGame();
    for (const char* target : {"PushButtonClose", "\"OK\"", "GotoMainMenu"}) driver.Tap(target);
    driver.Fill("m_EditName", "bench");
    for (const char* target : {"m_Toggle", "PushButtonStart", "\"001\""}) driver.Tap(target);
    driver.Wait("PushButtonPhysicsMode");

    PhysicsPersonalManager::UpDateEditData(ManyParts(100));
    // The upload finishes in a later frame, so the driver keeps running until the callback sets
    // the flag. The 0 carries no measurement; it tells the caller that the job succeeded.
    bool isStored = false;
    CraftDataConnectLoader::StartUploadCraftData(false, [&] { isStored = true; }, {});
    driver.RunUntil([&] { return isStored; }, "the upload");
    Report(0);
}

/// Prints as soon as the title takes a tap.
void Start(const GameOptions& options) {
    struct Watcher : Component {
        void OnUpdate() override {
            // Asked anew on each update: the button has to exist and an event system has to be
            // there to receive the tap.
            if (!EventSystem::Current() || !Object::Find("GotoMainMenu")) return;
            Report(0);
            Scenes::Quit();
        }
    };
    // Runs the application's own loop on the system clock, where the other jobs step through
    // frames with a driver. The launch is measured in real time from outside.
    const SystemClock clock;
    Application application(options.display, clock);
    Audio::Open();
    LaunchGame();
    // Must survive scene changes, or it would be gone before the title appears.
    Object::Create("Watcher")->Add<Watcher>()->object()->KeepAcrossScenes();
    application.Run();
}

void EditorPeak(const GameOptions& options) {
    // Taps ten places from x = 300 to 840 and draws after each, so memory taken for drawing counts
    // towards the peak.
    CraftScene scene(ManyParts(1000), options.display.mode);
    for (int frame = 0; frame < 10; ++frame) {
        scene.driver.TapAt({300 + 60 * frame, 300});
        Graphics::DrawFrame();
    }
    Report(Megabytes("VmHWM:"));
}

/// Prints by how many percent the memory grows from the 5th to the 50th trip.
void Trips(const GameOptions& options) {
    Driver driver(options.display);
    LaunchGame();
    // Draws between aiming and tapping, so the memory that drawing takes on each tapped screen is
    // part of the trend.
    const auto tap = [&](const char* target) {
        driver.Aim(target);
        Graphics::DrawFrame();
        driver.Tap(target);
    };
    tap("GotoMainMenu");

    double early = 0;
    for (int trip = 1; trip <= 50; ++trip) {
        for (const char* target : {"\"001\"", "PushGotoCraft", "PushButtonPhysicsMode"}) tap(target);
        driver.Wait("PushButtonRetry");
        driver.Stroke({{-2, 3}, {0, 3.5f}, {2, 3}});
        driver.Frames(30);
        for (const char* target : {"PushButtonCraftMode", "PushButtonSave"}) tap(target);
        driver.Aim("\"001\"");
        // The first trips may fill caches, so the fifth is the baseline. From 100 MB then to 102
        // MB at the end, the job reports 2.
        if (trip == 5) early = Megabytes("VmRSS:");
    }
    Report((Megabytes("VmRSS:") / early - 1) * 100);
}

}  // namespace

int main(int argc, char** argv) {
    const std::map<std::string_view, void (*)(const GameOptions&)> jobs{
        {"install", Install}, {"start", Start}, {"editor", EditorPeak}, {"trips", Trips}};
    // An unknown job prints nothing, which the reader takes as a failed probe.
    if (argc < 2 || !jobs.contains(argv[1])) return EXIT_FAILURE;
    // Dropping the first argument puts the job's name where the program's name was, so GameMain
    // sees just the game options.
    return GameMain(argc - 1, argv + 1, DisplayOptions::Mode::Offscreen, [job = jobs.at(argv[1])](const auto& options) {
        const LogCapture quiet;
        job(options);
    });
}
