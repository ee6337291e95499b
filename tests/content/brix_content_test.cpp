/*
 * Runs the brix-content tool as a separate process on small part files written to a temporary
 * folder. Build() writes the sources, starts the tool and hands back the first line it prints,
 * which the tests take as its complaint. One test compares the output of several builds byte by
 * byte, the other feeds in one mistake at a time and looks for the reason in the complaint.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/file.h"
#include "support/program.h"
#include "support/temp_dir.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

// A complete part of four lines that ends in a line break, so a test can append one more key to
// it.
constexpr char kSquare[] = "[[part]]\nuuid = '1'\nname = 'a'\nshape.box = [1, 1]\n";

class BrixContent : public testing::Test {
protected:
    /// Builds a folder of these parts; gives the tool's complaint, if it fails.
    std::string Build(const std::string& parts, const std::string& output = "out") const {
        std::filesystem::create_directory(folder / "art");
        EXPECT_TRUE(WriteFileAtomically(folder / "music.toml", ""));
        EXPECT_TRUE(WriteFileAtomically(folder / "parts/mine.toml", "name = 'Mine'\n" + parts));
        Program tool("brix-content", {folder.Path(), folder.Path(), folder / output}, true);
        const std::string complaint = tool.ReadLine();
        // The exit code has to agree with the output: 0 with no complaint, 1 with one.
        EXPECT_EQ(tool.Finish(), complaint.empty() ? 0 : 1);
        return complaint;
    }

    TempDir folder;
};

TEST_F(BrixContent, TheSameSourcesGiveTheSameBytes) {
    ASSERT_EQ(Build(kSquare, "a") + Build(kSquare, "b") + Build(std::string(kSquare) + "mass = 2", "c"), "");
    // The list holds the CRC of every other file.
    const std::string list = "/allassetinformations/allassetinformations.infos";
    // value() fails on a missing file; without it, two missing files would compare as equal.
    EXPECT_EQ(ReadFile(folder / ("a" + list)).value(), ReadFile(folder / ("b" + list)));
    EXPECT_NE(ReadFile(folder / ("a" + list)), ReadFile(folder / ("c" + list)));
    // The mass changes the list but not the packed models.
    EXPECT_EQ(ReadFile(folder / "a/packedasset/models.pak").value(), ReadFile(folder / "c/packedasset/models.pak"));
}

TEST_F(BrixContent, AMistakeNamesTheFileAndTheReasonAndWritesNothing) {
    // The second part has no shape, so that each case can give it a faulty one without also
    // breaking the rule of one shape per part.
    const std::string square = kSquare, other = "[[part]]\nuuid = '2'\nname = 'b'\n";
    // The number after "part" is the uuid, not a position: the second part stands alone in its
    // file and is still called part 2. In the crossing outline, the edge from 0,0 to 2,1 meets the
    // one from 2,0 to 0,2.
    const std::pair<std::string, const char*> cases[] = {
        {square + "mass = ", "line 6"},
        {square + "mas = 2", "part 1: unknown key \"mas\""},
        {square + "mass = 'heavy'", "\"mass\" must be a number"},
        {square + square, "1 is used twice"},
        {square + "with = [{ uuid = '1' }]", "must be defined before"},
        {square + "components = [{ type = 'SpriteRenderer', sprite = 'x' }]", "no art/x.svg"},
        {square + "shape.disc = 1", "exactly one of"},
        {other + "shape.outline = '0,0 2,1 2,0 0,2'", "part 2: the outline crosses itself"},
        {other + "shape.outline = '0,0 1,0 2,0'", "encloses nothing"},
        {other + "shape.line = '0,0 1,x'", "a number is missing"},
    };
    for (const auto& [parts, reason] : cases)
        EXPECT_THAT(Build(parts), AllOf(HasSubstr("mine.toml"), HasSubstr(reason)));
    // The cases share this output folder, so a single one that wrote anything would fail here.
    EXPECT_FALSE(exists(folder / "out"));
}

}  // namespace
