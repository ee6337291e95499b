/*
 * Loads bundles, built-in resources and packaged sounds through the asset load manager and checks
 * the handles it gives out. A request returns its handle at once; the loading itself runs over
 * later frames unless a built-in resource asks for it directly. Handles are shared and counted, so
 * a test must release what it loaded before the same record can be loaded afresh. Failures come
 * back as a code on a finished handle, and some are logged as errors too.
 */
#include "resman/asset_load_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/paths.h"
#include "engine/render/sprite_renderer.h"
#include "resman/asset_util.h"
#include "support/content.h"
#include "support/engine_test.h"

namespace {

using namespace karst::resman::res;
using enum AssetErrorCode;
using karst::resman::util::AssetUtil;

class AssetLoading : public EngineTest {
protected:
    AssetLoading() { InstallContent(); }

    // Returns a copy, so a test can change the record without touching the manager's own list.
    static AssetInformation Model(int uuid) {
        return *AssetUtil::BundleRecord(AssetType::CraftParts, std::to_string(uuid));
    }
    static AssetInformation BuiltIn(const std::string& path, bool async, bool array = false) {
        AssetInformation record;
        record.SetValue(FileType::Asset, AssetLocation::Local, AssetType::ScriptableObject, path, "", 0, "", array,
                        async);
        return record;
    }
    /// Loads and lets go, so that the next load starts afresh.
    AssetErrorCode ResultOf(const AssetInformation& record) {
        const auto handle = LoadAsset(*driver, record);
        const AssetErrorCode result = handle->Result;
        manager->ReleaseAssetRef(handle);
        return result;
    }

    static constexpr int kGearWithSharedHub = 80;
    const Ref<AssetLoadManager> manager = AssetLoadManager::Instance();
};

TEST_F(AssetLoading, RequestsShareOneCountedHandle) {
    // Both requests count, the second while the first is still loading, so the handle now has two
    // references.
    const auto first = manager->GetAsset(Model(1)), second = LoadAsset(*driver, Model(1));
    EXPECT_EQ(first, second);
    // A release returns the handle while references remain, and null once the last is gone and the
    // asset has been unloaded.
    EXPECT_EQ(manager->ReleaseAssetRef(first), first);
    EXPECT_TRUE(first->Available());
    EXPECT_EQ(manager->ReleaseAssetRef(first), nullptr);
    EXPECT_FALSE(first->Finished || first->Asset);

    const auto again = LoadAsset(*driver, Model(1));
    EXPECT_NE(again, first);
    // There are two references and three releases. A protected handle never drops below one, so it
    // outlives both the extra releases and the collection.
    again->Protect = true;
    manager->GetAsset(Model(1));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(manager->ReleaseAssetRef(again), again);
    manager->GC();
    EXPECT_EQ(again->RefCount, 1);
    EXPECT_TRUE(again->Available());
}

TEST_F(AssetLoading, FourLoadersStartAFrameAndAllAreReapedEvenIfTheirHandlesWereLetGo) {
    std::vector<std::shared_ptr<GameAsset>> handles;
    for (int uuid = 1; uuid <= 7; ++uuid) handles.push_back(manager->GetAsset(Model(uuid)));
    // Let go before its loader has started, the seventh request still keeps its place in the
    // queue: 4 running and 3 waiting make 7.
    manager->ReleaseAssetRef(handles[6]);
    Frames();
    EXPECT_EQ(std::pair(manager->QueueCount(), manager->PendingQueueCount()), std::pair(4, 3));

    driver->RunUntil([&] { return handles[0]->Finished; });
    // The loader of this handle may still be there, and it must be cleared away although nobody
    // holds the handle any more.
    manager->ReleaseAssetRef(handles[0]);
    driver->RunUntil([&] { return manager->IsLoadingFinished(); });
    // Loaders live as children of the manager, so one left behind would show up here.
    EXPECT_EQ(manager->object()->ChildCount(), 0u);
}

TEST_F(AssetLoading, AHandleFromBeforeAResetDoesNotEvictItsSuccessor) {
    const auto old = LoadAsset(*driver, Model(1));
    // The reset forgets the old handle without releasing it, so two handles for the same record
    // exist from here on.
    manager->InitVariables();
    const auto current = manager->GetAsset(Model(1));
    // Releasing the old handle must remove an entry only if it is that very handle; going by the
    // path alone would throw out the current one.
    manager->ReleaseAssetRef(old);
    EXPECT_EQ(manager->GetAsset(Model(1)), current);
}

TEST_F(AssetLoading, BuiltInResourcesLoadAtOnceOrLater) {
    // A direct load is complete when GetAsset returns, so no frame has to pass.
    EXPECT_TRUE(manager->GetAsset(BuiltIn("CraftAudio/Default", false))->Available());
    const auto later = manager->GetAsset(BuiltIn("AssetInformation/CraftPartsMaster", true));
    EXPECT_FALSE(later->Finished);
    driver->RunUntil([&] { return later->Available(); });

    EXPECT_EQ(ResultOf(BuiltIn("Nothing", false)), NOT_FOUND);
    EXPECT_EQ(ResultOf(BuiltIn("Nothing", true)), NOT_FOUND);
    // Loading a whole folder works only directly, as the last line shows; the later kind is
    // refused with an error.
    EXPECT_EQ(ResultOf(BuiltIn("AssetInformation", true, true)), NOT_SUPPORTED);
    ExpectError("not supported multiple loading");
    EXPECT_EQ(manager->GetAsset(BuiltIn("AssetInformation", false, true))->AllAssets->size(), 4u);
}

TEST_F(AssetLoading, EveryFailureEndsFinishedWithItsCode) {
    // Each case spoils one thing in a record that would otherwise load. Where no error text is
    // given the pointer is null, and no log entry is expected. The last case is no failure: an
    // audio record that asks for an array still loads.
    const struct {
        void (*change)(AssetInformation&);
        AssetErrorCode result;
        const char* error;
    } cases[] = {
        {[](auto& r) { r.assetPath = "missing"; }, NOT_FOUND},
        {[](auto& r) { r.assetName = "other"; }, NOT_FOUND},
        {[](auto& r) { r.assetType = AssetType::StageComposition; }, NOT_FOUND},
        {[](auto& r) { r.assetPath = "packedasset/icons.pak"; }, NOT_FOUND, "not a bundle"},
        {[](auto& r) { r.assetPath = BuiltContent() / r.assetPath; }, NOT_FOUND, "outside the download root"},
        {[](auto& r) { r.fileType = FileType::Binary; }, NOT_SUPPORTED, "Supported AssetBundle only"},
        {[](auto& r) { r.assetLocation = AssetLocation::StreamingAssets; }, UNKNWON, "Failed to StreamingAssets"},
        {[](auto& r) { r.assetType = AssetType::Audio, r.asArrayAssets = true; }, NONE},
    };
    for (const auto& [change, result, error] : cases) {
        AssetInformation record = Model(1);
        change(record);
        EXPECT_EQ(ResultOf(record), result) << record.assetPath;
        if (error) ExpectError(error);
    }

    AssetInformation nowhere = Model(1);
    // No loader exists for this location, so there is no handle to carry a code. That keeps the
    // case out of the table, where ResultOf reads the handle.
    nowhere.assetLocation = AssetLocation{9};
    EXPECT_EQ(manager->GetAsset(nowhere), nullptr);
    ExpectError("LOADER NOT FOUND : craftparts/1.parts");
}

TEST_F(AssetLoading, AModelGetsArtFromItsDependencyAndFailsWithoutIt) {
    const auto gear = LoadAsset(*driver, Model(kGearWithSharedHub));
    EXPECT_EQ(gear->As<ObjectTemplate>()->Instantiate()->FindChild("Hub")->Get<SpriteRenderer>()->sprite->name, "hub");
    // Without this release the next request would get the loaded handle back and never notice the
    // missing file.
    manager->ReleaseAssetRef(gear);

    std::filesystem::remove(options.data / "files/sprite/art.spr");
    EXPECT_EQ(ResultOf(Model(kGearWithSharedHub)), UNKNWON);
    ExpectError("sprite/art.spr: NOT FOUND");
    ExpectError("Failed to load dependency file(s) @ 80");

    // Here even the record of the dependency is gone, not just its file, and the code differs:
    // NOT_FOUND instead of UNKNWON.
    manager->AssetBundleFileList.clear();
    EXPECT_EQ(ResultOf(Model(kGearWithSharedHub)), NOT_FOUND);
    ExpectError("DEPENDENCY FILES(S) NOT FOUND");
}

TEST_F(AssetLoading, TheManifestsLowerCaseNamesMatchPathsWithCapitals) {
    // Moves the file and then writes the new path through the reference, so that record and disk
    // still agree and only the manifest keeps the lower-case name.
    const auto capitalise = [&](std::string& path, const std::string& capitals) {
        const std::filesystem::path root = options.data / "files";
        std::filesystem::create_directory(root / std::filesystem::path(capitals).parent_path());
        std::filesystem::rename(root / path, root / capitals);
        path = capitals;
    };
    // The manifest's names find the records of the dependencies...
    const auto art = *std::ranges::find(manager->AssetBundleFileList, "sprite/art.spr", &AssetInformation::assetPath);
    // The list holds pointers, so this changes the manager's own record.
    capitalise(art->assetPath, "Sprite/Art.spr");
    EXPECT_EQ(ResultOf(Model(kGearWithSharedHub)), NONE);

    // ...and the model's own path finds its entry in the manifest.
    AssetInformation gear = Model(kGearWithSharedHub);
    // This record is a copy, so the change reaches the manager only through the request itself.
    // The dependency keeps its capitals from above.
    capitalise(gear.assetPath, "CraftParts/80.parts");
    EXPECT_EQ(ResultOf(gear), NONE);
}

TEST_F(AssetLoading, ASoundLoadsFromThePackage) {
    const auto files = std::filesystem::recursive_directory_iterator(Paths::Assets());
    const auto sound = std::ranges::find(files, ".ogg", [](const auto& file) { return file.path().extension(); });
    // Without a sound in the package the iterator is at its end and mustn't be read.
    ASSERT_NE(sound, end(files));
    // The path is given relative to the assets folder, since the location already stands for that
    // folder.
    const auto handle = manager->GetAsset("", sound->path().lexically_relative(Paths::Assets()),
                                          AssetLocation::StreamingAssets, FileType::Asset, AssetType::Audio);
    driver->RunUntil([&] { return handle->Finished; });
    EXPECT_TRUE(handle->As<AudioClip>());
}

}  // namespace
