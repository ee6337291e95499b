/*
 * Checks the records that describe assets: the names and paths derived from them, the list format
 * that stores them and the checksum. Paths are built from type and name, lower-cased for bundles,
 * and then resolved below the download root, which they may not leave. The list is written and
 * read back in memory, and the checksum is held against zlib's.
 */
#include <random>
#include <sstream>

#include <zlib.h>

#include "craft/catalogue/tooling_constants.h"
#include "engine/io/bundle/fields.h"
#include "engine/io/json.h"
#include "resman/asset_list_format.h"
#include "resman/asset_load_manager.h"
#include "resman/asset_util.h"
#include "resman/net/crc_slicing_by_8.h"
#include "support/engine_test.h"

namespace {

using namespace karst::resman::res;
using namespace karst::resman::util;
using AssetRecords = EngineTest;

// The location gives the scheme and the file type the folder. A packed bundle adds no folder, and
// an unknown location leaves out the scheme but not the rest.
TEST_F(AssetRecords, VirtualPathJoinsSchemeFolderAndPath) {
    const struct {
        AssetLocation location;
        FileType type;
        const char* expected;
    } cases[] = {
        {AssetLocation::Local, FileType::Asset, "local://VantaAsset/A/b"},
        {AssetLocation::Downloaded, FileType::AssetBundle, "downloaded://AssetBundle/A/b"},
        {AssetLocation::Downloaded, FileType::PackedAssetBundle, "downloaded://A/b"},
        {AssetLocation::StreamingAssets, FileType::Binary, "streamingassets://Binary/A/b"},
        {AssetLocation{7}, FileType::Binary, "Binary/A/b"},
    };
    for (const auto [location, type, expected] : cases) {
        AssetInformation record;
        record.SetValue(type, location, AssetType::Binary, "A/b", "b", 0, "", false, true);
        EXPECT_EQ(AssetLoadManager::GetVirtualPathName(record), expected);
    }
}

TEST_F(AssetRecords, PathsFollowFromTypeAndName) {
    const auto record = AssetUtil::BundleRecord(AssetType::CraftParts, "Cup");
    EXPECT_EQ(record->assetPath, "craftparts/cup.parts");
    EXPECT_EQ(AssetUtil::GetDownloadedAssetPath(*record), options.data / "files/craftparts/cup.parts");
    record->assetLocation = AssetLocation::Local;
    // For a local record the path is built anew from the name, so the capitals return and the
    // extension goes.
    AssetUtil::ConvertRelativePath(*record);
    EXPECT_EQ(record->assetPath, "CraftParts/Cup");
    // A local record has no place among the downloads, and asking for one is an error of the
    // caller, not a plain no.
    EXPECT_THROW(AssetUtil::ExistDownloadedAsset(*record), std::invalid_argument);

    // An unknown type has no extension, but the dot stays and the type is logged.
    EXPECT_EQ(AssetUtil::ToAssetBundleName("A", FileType::AssetBundle, AssetType{0}), "a.");
    EXPECT_TRUE(log.Contains("Unknown Type: 0"));
    EXPECT_EQ(velmor::brix::constants::CraftPartsDataConstants::CRAFT_PARTS_MASTER_DIR,
              "Assets/OrboAssets/AssetFiles/External/ScriptableObject/CraftParts");
}

TEST_F(AssetRecords, NoPathLeadsOutOfTheDownloadRoot) {
    using namespace std::string_literals;
    // Besides absolute paths and those that climb out, the root itself and paths without a file
    // name are refused. The s suffix keeps the zero byte in the last one, which a C function would
    // read as "..".
    for (const std::string& path : {"/etc/passwd"s, "../prefs"s, "a/../../b"s, ""s, "."s, "a/.."s, "a/"s, "..\0/a"s}) {
        const auto record = AssetUtil::BundleRecord(AssetType::Binary);
        record->assetPath = path;
        EXPECT_THROW(AssetUtil::GetDownloadedAssetPath(*record), std::runtime_error) << path;
        // The same path that throws above merely counts as not present here.
        EXPECT_FALSE(AssetUtil::ExistDownloadedAsset(*record)) << path;
    }
}

TEST_F(AssetRecords, TheAssetListKeepsEveryFieldAndEachArchiveItsMembers) {
    const auto pack = std::make_shared<PackedAssetInformations>();
    pack->SetValue(FileType::PackedAssetBundle, AssetLocation::Downloaded, AssetType::PackedAsset, "packedasset/a.pak",
                   "a", 7, "2026-1229-10:30", false, true);
    const auto member = std::make_shared<AssetInformation>();
    // The checksum fills all 32 bits, and the size set below, 5 * 2^30 = 5368709120, needs more
    // than 32, so a narrower field would show.
    member->SetValue(FileType::AssetBundle, AssetLocation::Downloaded, AssetType::Audio, "audio/tune.aud", "Tune",
                     0xFFFFFFFF, "v2", true, false);
    member->assetFileSizeAndroid = int64_t{5} << 30;
    // Only the link to the parent is set. The archive's own list stays empty, and reading has to
    // fill it from the links.
    member->parent = pack;

    const AssetList read = ReadAssetList(Fields::Parse(WriteJson(WriteAssetList({pack, member}))));
    ASSERT_EQ(read.size(), 2u);
    // The cast throws if the archive comes back as a plain record.
    const auto& archive = dynamic_cast<const PackedAssetInformations&>(*read[0]);
    const AssetInformation& copy = *read[1];
    // The parent must be the very object in the list, not an equal copy.
    EXPECT_EQ(copy.parent, read[0]);
    ASSERT_EQ(archive.assetList.size(), 1u);
    EXPECT_EQ(archive.assetList[0]->assetPath, "audio/tune.aud");
    EXPECT_EQ(
        std::tie(copy.assetName, copy.assetPath, copy.version, copy.crc32, copy.assetFileSizeAndroid),
        std::tie(member->assetName, member->assetPath, member->version, member->crc32, member->assetFileSizeAndroid));
    EXPECT_EQ(std::tuple(copy.assetLocation, copy.fileType, copy.assetType, copy.asArrayAssets, copy.enabledLoadAsync),
              std::tuple(AssetLocation::Downloaded, FileType::AssetBundle, AssetType::Audio, true, false));
}

TEST(Crc32, AgreesWithZlibAtEveryLengthAndAlignment) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(1);
    std::string bytes(40001, 0);
    for (char& byte : bytes) byte = static_cast<char>(random());
    const auto expected = [&](int offset, int length) {
        return crc32(0, reinterpret_cast<const Bytef*>(bytes.data()) + offset, length);
    };

    CRCSlicingBy8 crc;
    // Lengths 0 to 39 with offsets 0 to 8 cover blocks of eight bytes with every remainder and
    // starting point.
    for (int length = 0; length < 40; ++length)
        EXPECT_EQ(crc.Calculate(bytes, length % 9, length), expected(length % 9, length)) << length;
    // A negative offset stands for the whole input, and the length of 5 is then ignored.
    EXPECT_EQ(crc.Calculate(bytes, -1, 5), expected(0, 40001));
    std::istringstream stream(bytes);
    // The stream has moved on by 7 bytes, yet the checksum covers all of it, so the calculation
    // has to go back to the start.
    stream.ignore(7);
    EXPECT_EQ(crc.Calculate(stream), expected(0, 40001));
}

}  // namespace
