/*
 * Measures the physics engine without a window, on two loads. A Pile of falling parts and lines is
 * built from engine objects and compared with the same Pile in bare Box2D, or timed alone. A field
 * of overlapping kinematic triggers shows what they cost at rest, with one dragged, and while
 * being built. The scenes need a living Driver, so each measurement creates one first.
 */
#include "driver/driver.h"
#include "engine/physics/physics.h"
#include "figure.h"
#include "pile.h"

namespace {

const DisplayOptions kNoWindow{.mode = DisplayOptions::Mode::Software};

Ref<Object> ObjectAt(Vec2 position, Ref<Object> parent) {
    const Ref<Object> object = Object::Create("Thing", parent);
    object->SetLocalPosition({position, 0});
    return object;
}

/// In the shape the game gives it: a collider sits on a child of its body's object.
void Build(const Pile& pile) {
    const Ref<Object> root = Object::Create("Pile");
    for (const Rect& wall : pile.walls) ObjectAt(wall.Center(), root)->Add<BoxCollider>(wall.Size());
    for (const Pile::Part& part : pile.parts) {
        // The outer object carries the body and the place; the inner one, at its origin, receives
        // the collider.
        const Ref<Object> model = ObjectAt({0, 0}, ObjectAt(part.position, root)->Add<RigidBody>()->object());
        if (part.isDisc)
            model->Add<CircleCollider>(Pile::kPartSize / 2);
        else
            model->Add<BoxCollider>(Vec2(Pile::kPartSize));
    }
    for (const std::vector<Vec2>& line : pile.lines) {
        // The body stays at the origin, so the balls' field coordinates serve unchanged as local
        // positions. Its mass is 60 for 60 balls, which matches the bare pile, where each disc
        // adds 1.
        const Ref<RigidBody> body = ObjectAt({0, 0}, root)->Add<RigidBody>();
        body->SetMass(static_cast<float>(line.size()));
        for (const Vec2 ball : line) ObjectAt(ball, body->object())->Add<CircleCollider>(Pile::kBallRadius);
    }
}

/// Rounding sends the two heaps different ways, and one may come to rest sooner; hence the median of several.
double PileOverBareBox2D() {
    std::vector<double> ratios;
    for (unsigned seed = 1; seed <= 5; ++seed) {
        Driver driver(kNoWindow);
        const Pile pile(200, 10, seed);
        Build(pile);
        BarePile bare(pile);
        // One engine frame alternates with one bare step, 600 times. Both heaps come from the same
        // Pile, so they start out alike.
        ratios.push_back(CpuRatio(Pile::kSteps, [&] { driver.Frames(); }, [&] { bare.Step(); }));
    }
    return Median(ratios);
}

double MillisecondsWhilePiling() {
    constexpr int kFrames = 180;
    Driver driver(kNoWindow);
    Build(Pile(200, 10, 1));
    return CpuSeconds([&] { driver.Frames(kFrames); }) * 1000 / kFrames;
}

/// Parts as the editor has them, each overlapping its neighbours. They come in blocks of 250 set apart: a trigger then
/// has as many neighbours among a thousand as among 250, where in one field the rows at its edges would count for less.
Ref<Object> BuildTriggers(int count) {
    constexpr int kBlock = 250, kColumns = 25;
    // With these numbers a block is 10 rows high and the next starts 4 higher. Its squares end at
    // 9 * 0.3 + 0.5 = 3.2, which leaves a gap of 0.8, so blocks never touch.
    constexpr float kSpacing = 0.3f, kBlockHeight = kSpacing * kBlock / kColumns + 1;
    const Ref<Object> root = Object::Create("Triggers");
    for (int i = 0; i < count; ++i) {
        const int block = i / kBlock;
        // Part 260 is in block 1, column 10, row 0, and so lies at (3, 4).
        const glm::ivec2 cell(i % kBlock % kColumns, i % kBlock / kColumns);
        const Ref<Object> part =
            ObjectAt(kSpacing * Vec2(cell) + Vec2(0, kBlockHeight * static_cast<float>(block)), root);
        part->Add<RigidBody>()->SetKinematic(true);
        ObjectAt({0, 0}, part)
            ->Add<PolygonCollider>(Outline{{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0.5f}})
            ->SetTrigger(true);
    }
    return root;
}

// Adds no code of its own, so the dragged figure contains no work done by this listener.
struct Listener : Component, ContactHandler {};

double MillisecondsAmongTriggers(bool dragOne) {
    constexpr int kFrames = 600;
    Driver driver(kNoWindow);
    const Ref<Object> dragged = BuildTriggers(1000)->Child(0);
    if (dragOne) dragged->Add<Listener>();
    // The first frames after building are left out of the timing.
    driver.Frames(60);
    const double seconds = CpuSeconds([&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            // The part starts in the corner of the first block and is set down anew before each
            // frame, around a point at the foot of the second.
            if (dragOne) dragged->SetPosition({Vec2(6, 4) + 3.f * Direction(3.f * frame), 0});
            driver.Frames();
        }
    });
    return seconds * 1000 / kFrames;
}

// Each build gets a fresh Driver, whose start is not timed, and includes the first frame after it.
// Linear cost would give a ratio of 4.
double TriggerBuildGrowth() {
    const auto secondsToBuild = [](int count) {
        Driver driver(kNoWindow);
        return CpuSeconds([&] {
            BuildTriggers(count);
            driver.Frames();
        });
    };
    std::vector<double> ratios(15);
    for (double& ratio : ratios) ratio = secondsToBuild(1000) / secondsToBuild(250);
    return Median(ratios);
}

const RegisterFigure kPile{
    {"physics_vs_box2d", "the engine over bare Box2D; 200 parts, 10 lines of 60 balls", 1.2, PileOverBareBox2D}};
const RegisterFigure kPiling{{"physics_frame_ms", "a frame while that pile forms", 5, MillisecondsWhilePiling}};
const RegisterFigure kResting{{"resting_triggers_ms", "a frame with 1,000 resting kinematic triggers", 0.1,
                               [] { return MillisecondsAmongTriggers(false); }}};
const RegisterFigure kDragged{{"dragged_trigger_ms", "the same with one dragged and listened to", 2,
                               [] { return MillisecondsAmongTriggers(true); }}};
const RegisterFigure kBuild{{"trigger_build_growth", "building 1,000 of them over 250", 4.5, TriggerBuildGrowth}};

}  // namespace
