#include "craft/manager/parts_manager.h"
#include "craft/play/physics_draw_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "figure.h"
#include "pile.h"
#include "support/craft_scene.h"
#include "support/crafts.h"
#include "support/goals.h"

namespace {

using namespace velmor::physics::craft;

/// Every tenth part is a target, and the goal on the floor is checked all along but never met.
std::shared_ptr<PartsStorageManager> CraftOfPile(const Pile& pile) {
    std::vector<PartOf> parts;
    for (const auto& [position, isDisc] : pile.parts) {
        const PartOf part =
            PartOf(fmt::format("part{}", parts.size()), isDisc ? "2" : "1", position).Scale(Vec2(Pile::kPartSize));
        parts.push_back(parts.size() % 10 == 0 ? part.Target() : part);
    }
    return CraftOf(parts, Goal{.count = 1000}.AsJson());
}

/// A pile starts higher than the field.
void RaiseField() {
    for (const char* name : {"BlockLeft", "BlockRight"}) {
        const auto wall = Object::Find(name)->Get<BoxCollider>();
        wall->SetSize({80, wall->Size().y});
    }
    Object::FindComponent<PhysicsDrawManager>()->object()->Get<BoxCollider>()->SetSize({13, 80});
}

/// Straight through the drawing manager, so that all lines start to fall in the same step as the parts.
void DrawLines(const Pile& pile) {
    const auto manager = Object::FindComponent<PhysicsDrawManager>();
    const auto at = [](Vec2 point) { return PointerEvent{.position = Camera::Main()->WorldToScreen(point)}; };
    for (const std::vector<Vec2>& line : pile.lines) {
        manager->OnPointerDown(at(line.front()));
        for (const Vec2 ball : line) manager->OnDrag(at(ball));
        manager->OnPointerUp(at(line.back()));
    }
    if (PhysicsDrawManager::TotalDrawCount() != std::ssize(pile.lines) * Pile::kBallsPerLine)
        throw DriveError("the lines were not drawn ball for ball");
}

void StartPlay(CraftScene& scene, const Pile& pile) {
    scene.driver.Tap("PushButtonPhysicsMode");
    scene.driver.RunUntil([] { return CraftStateManager::PlayMode() == PLAY_MODE::PHYSICS; }, "the play");
    RaiseField();
    DrawLines(pile);
}

/// Rounding sends the two heaps different ways, hence the median of several. One may come to rest much sooner than the
/// other and then costs nothing, so only the time in which both move is measured.
double PlayOverBareBox2D(int parts, int lines) {
    constexpr int kMovingSteps = 240;
    std::vector<double> ratios;
    for (unsigned seed = 1; seed <= 5; ++seed) {
        const Pile pile(parts, lines, seed);
        CraftScene scene(CraftOfPile(pile));
        StartPlay(scene, pile);
        BarePile bare(pile);
        const auto frame = [&] {
            scene.driver.Frames();
            Graphics::PrepareFrame();
        };
        ratios.push_back(CpuRatio(kMovingSteps, frame, [&] { bare.Step(); }));
        if (std::cmp_not_equal(PartsManager::GetTransform()->ChildCount(), parts))
            throw DriveError("parts have left the field");
    }
    return Median(ratios);
}

double DrawCalls() {
    const Pile pile(500, 20, 1);
    CraftScene scene(CraftOfPile(pile));
    StartPlay(scene, pile);
    scene.driver.Frames(120);
    return Graphics::PrepareFrame().drawCalls;
}

/// The two frames of a rebuild, which also remove the old parts: for play, and for the editor.
struct BuildTimes {
    double play, editor;
};

BuildTimes SecondsToBuild(int parts) {
    CraftScene scene(CraftOfPile(Pile(parts, 0, 1)));
    const auto secondsUntil = [&](PLAY_MODE mode, const Action& rebuild) {
        CraftStateManager::SetPlayMode(PLAY_MODE::CHANGE);
        return CpuSeconds([&] {
            rebuild();
            scene.driver.RunUntil([&] { return CraftStateManager::PlayMode() == mode; }, "the build");
        });
    };
    return {secondsUntil(PLAY_MODE::PHYSICS, PartsManager::ChangePhysicsMode),
            secondsUntil(PLAY_MODE::CRAFT, PartsManager::LoadCraftPartsList)};
}

/// Of the two kinds of build, the one with the worse median.
double WorseBuild(const std::function<BuildTimes()>& measure) {
    std::vector<double> play, editor;
    for (int turn = 0; turn < 21; ++turn) {
        const BuildTimes figures = measure();
        play.push_back(figures.play);
        editor.push_back(figures.editor);
    }
    return std::max(Median(play), Median(editor));
}

double BuildGrowth() {
    return WorseBuild([] {
        const BuildTimes large = SecondsToBuild(1000), small = SecondsToBuild(250);
        return BuildTimes{large.play / small.play, large.editor / small.editor};
    });
}

double BuildMilliseconds() {
    return 1000 * WorseBuild([] { return SecondsToBuild(1000); });
}

const RegisterFigure kPlay{{"play_vs_box2d", "a play frame over bare Box2D; 200 parts, 10 lines of 60 balls", 1.3,
                            [] { return PlayOverBareBox2D(200, 10); }}};
const RegisterFigure kLargePlay{
    {"play_vs_box2d_large", "the same with 500 parts and 20 lines", 1.2, [] { return PlayOverBareBox2D(500, 20); }}};
const RegisterFigure kDrawCalls{{"draw_calls", "in that frame", 30, DrawCalls}};
const RegisterFigure kBuild{{"build_1000_ms", "building 1,000 parts, for play or the editor", 100, BuildMilliseconds}};
const RegisterFigure kGrowth{{"build_growth", "that over building 250", 4.5, BuildGrowth}};

}  // namespace
