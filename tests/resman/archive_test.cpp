/*
 * Packs files into archives and unpacks them again, whole or in parts, and feeds the extraction
 * with damaged or hostile input. One archive, written out byte by byte, serves both as the
 * expected result of packing and as the source of the damaged variants. Extraction takes the
 * archive's bytes and a record that lists the files it may contain, and writes below the download
 * root.
 */
#include "engine/io/file.h"
#include "resman/archive/packed_asset_informations_archiver.h"
#include "resman/asset_util.h"
#include "support/engine_test.h"

namespace {

using namespace karst::resman::res;
using namespace std::string_literals;
using karst::resman::util::AssetUtil;
using velmor::FileArchiver::FileArchiver;
using Archiver = velmor::FileArchiver::PackedAssetInformationsArchiver;

// The s suffix keeps the zero bytes; as a plain C string the text would end at the first one.
const std::string kTwoEntries =
    "\0\0\0\2"
    "\0\0\0\3\0\0\0\5b.bin"
    "\0\0\0\0\0\0\0\7a/c.bin"
    "xyz"s;

class Archives : public EngineTest {
protected:
    static PackedAssetInformations Pack(const std::vector<std::string>& paths) {
        PackedAssetInformations pack;
        pack.assetPath = "all.pak";
        for (const std::string& path : paths) pack.assetList.emplace_back(new AssetInformation)->assetPath = path;
        return pack;
    }

    const std::filesystem::path root = AssetUtil::GetDownloadedAssetPath();
};

TEST_F(Archives, ARecordPacksToTheStoredFormAndUnpacksIgnoringCase) {
    ASSERT_TRUE(WriteFileAtomically(folder / "in/b.bin", "xyz") && WriteFileAtomically(folder / "in/a/c.bin", ""));
    Archiver::CreateArchive(folder / "in", folder / "out", Pack({"b.bin", "a/c.bin"}));
    EXPECT_EQ(ReadFile(folder / "out/all.pak"), kTwoEntries);

    // The spelling in the record decides the name of the file written, so a/c.bin is stored as
    // A/C.bin.
    Archiver::ExtractArchive(kTwoEntries, Pack({"A/C.bin", "b.bin"}));
    EXPECT_EQ(ReadFile(root / "b.bin"), "xyz");
    EXPECT_EQ(ReadFile(root / "A/C.bin"), "");
}

TEST_F(Archives, ACutOrImpossibleArchiveFailsAndLeavesTheOldFile) {
    ASSERT_TRUE(WriteFileAtomically(root / "b.bin", "old"));
    std::vector<std::string> broken = {"\xff\xff\xff\xff", "\x7f\xff\xff\xff"};
    // Cuts the archive at each length from 0 to one byte short of the whole, so no field or
    // content may be read past the end.
    for (size_t length = 0; length < kTwoEntries.size(); ++length) broken.push_back(kTwoEntries.substr(0, length));
    // Turns a length into a huge positive or a negative number by changing its top byte.
    for (const size_t size : {4, 8})
        for (const char top : {'\x7f', '\x80'}) broken.emplace_back(kTwoEntries)[size] = top;

    for (const std::string& archive : broken) {
        EXPECT_THROW(Archiver::ExtractArchive(archive, Pack({"b.bin", "a/c.bin"})), std::runtime_error);
        // Damage must be found before the first file is written, or the old one would be lost.
        EXPECT_EQ(ReadFile(root / "b.bin"), "old");
    }
}

TEST_F(Archives, AnUnknownOrEscapingEntryStopsTheExtraction) {
    EXPECT_THAT([] { Archiver::ExtractArchive(kTwoEntries, Pack({"b.bin"})); },
                testing::ThrowsMessage<std::runtime_error>("a/c.bin NOT FOUND on all.pak"));
    // An unknown name, unlike damage, is noticed only when its entry is reached, so files before
    // it have already been written.
    EXPECT_EQ(ReadFile(root / "b.bin"), "xyz");

    FileArchiver::Pack(root / "bad.pak", {{"../escaped", root / "b.bin"}});
    // Listing the path in the record doesn't help: a name that leads out of the root is refused
    // all the same.
    EXPECT_THROW(Archiver::ExtractArchive(*ReadFile(root / "bad.pak"), Pack({"../escaped"})), std::runtime_error);
    EXPECT_THROW(FileArchiver::ExtractToFile(root / "bad.pak", ""), std::runtime_error);
    EXPECT_FALSE(exists(options.data / "escaped"));
}

TEST_F(Archives, SplitPartsRebuildTheArchive) {
    // 5 * 2^19 bytes are 2.5 MiB, enough for three parts. The single b, 1 MiB in, would give away
    // parts joined in the wrong place.
    std::string bytes(5 << 19, 'a');
    bytes[1 << 20] = 'b';
    ASSERT_TRUE(WriteFileAtomically(folder / "大きい.bin", bytes));
    FileArchiver::CreateArchive(folder / "a.pak", {folder / "大きい.bin"}, true);

    const std::vector parts{folder / "split/0000_a.pak", folder / "split/0001_a.pak", folder / "split/0002_a.pak"};
    // A full part holds 1 MiB of the archive and 4 bytes of its own.
    EXPECT_EQ(file_size(parts[1]), (1u << 20) + 4);
    FileArchiver::RebuildArchive(folder / "b.pak", parts);
    // Compared inside EXPECT_TRUE so that a failure doesn't print megabytes.
    EXPECT_TRUE(ReadFile(folder / "b.pak") == ReadFile(folder / "a.pak"));
    EXPECT_EQ(FileArchiver::ExtractToFile(parts, folder / "out"), std::vector{folder / "out/大きい.bin"});
    EXPECT_TRUE(ReadFile(folder / "out/大きい.bin") == bytes);
    EXPECT_THROW(FileArchiver::RebuildArchive(folder / "c.pak", {parts[1], parts[0]}), std::runtime_error);
}

}  // namespace
