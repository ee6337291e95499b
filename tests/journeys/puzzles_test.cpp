#include "craft/play/goal_manager.h"
#include "engine/core/paths.h"
#include "engine/io/bundle/fields.h"
#include "engine/io/file.h"
#include "support/craft_test.h"

namespace {

using namespace velmor::physics::craft;

/// Each file of puzzles/ holds a stored craft, the strokes that solve it, and a stroke that misses.
class PuzzleJourney : public testing::WithParamInterface<const char*>, public CraftTest {
protected:
    bool IsClearedBy(std::string_view strokes) {
        constexpr int kPatience = 12 * 60;
        for (const auto& stroke : puzzle.Get<std::vector<std::vector<Vec2>>>(strokes)) driver->Stroke(stroke);
        for (int frame = 0; frame < kPatience && !GoalManager::IsCleared(); ++frame) Frames();
        return GoalManager::IsCleared();
    }

    const Fields puzzle =
        Fields::Parse(ReadFile(Paths::Programs() / fmt::format("../tests/puzzles/{}.json", GetParam())).value());
};

TEST_P(PuzzleJourney, ClearsWithItsSolutionAndNotByItself) {
    Open(PartsStorageManager::Load(puzzle.Value().at("craft")));
    Look(GetParam());
    Play();
    Frames(60);
    ASSERT_FALSE(IsClearedBy("miss"));
    driver->Tap("PushButtonRetry");
    Frames(60);
    EXPECT_TRUE(IsClearedBy("solution"));
}

INSTANTIATE_TEST_SUITE_P(, PuzzleJourney,
                         testing::Values("catapult",        // a hinge, a goal range, a no-draw area, a text
                                         "dominoes",        // a blast
                                         "orbit",           // the three force zones, a held goal
                                         "water_wheel",     // a part that shrinks away, several targets
                                         "wrecking_ball"),  // a cord, a group, a part that is released
                         [](const auto& info) { return info.param; });

}  // namespace
