/*
 * Opens the parts list, goes in and out of its folders, and checks what is placed, which icons
 * exist and how many thumbnails are held. The folders come from the shared catalogue, to which
 * AddFolder adds made-up ones before the list is opened. Held counts loaded pictures and Icons
 * counts the icons present, and the two are compared at moments when they may differ.
 */
#include "editor/panels/parts_list/list_icons.h"
#include "editor/panels/parts_list/parts_list_ui_manager.h"
#include "editor/screens/craft_mode_ui_manager.h"
#include "panel_test.h"

namespace {

using velmor::brix::CraftPartsCategory;

class PartsListTest : public PanelTest {
protected:
    static auto& Folders() { return PartsManager::PartsMasterData()->categories; }
    static size_t Held() { return CraftModeUIManager::LoadedGameAssetList()->size(); }
    static size_t Icons() { return Driver::FindAll("PartsIcon").size(); }
    static Ref<ui::ScrollView> View() { return Object::Find("PartsView")->Get<ui::ScrollView>(); }

    /// Puts a folder first in the catalogue, with copies of its first `count` types.
    static std::shared_ptr<CraftPartsCategory> AddFolder(const char* name, size_t count) {
        const auto added = std::make_shared<CraftPartsCategory>();
        added->displayName = name;
        for (const auto& folder : Folders())
            for (const auto& type : folder->partsInformations)
                if (added->partsInformations.size() < count)
                    added->partsInformations.push_back(std::make_shared<velmor::brix::CraftPartsInformation>(*type));
        // Inserted only after the walk, which would otherwise run over a list that is changing.
        // The other folders move up by one index.
        Folders().insert(Folders().begin(), added);
        return added;
    }
    void WaitForThumbnails(size_t count) {
        driver->RunUntil([&] {
            // Checked at each poll and not just at the end: no more than six thumbnails may be
            // loading at a time.
            EXPECT_LE(PartsListUIManager::LoadIconCount(), 6);
            return Held() == count;
        });
        Frames(2);
    }
};

TEST_F(PartsListTest, ATapPlacesThePartAndTheListComesBackToItsFolder) {
    const auto folder = Folders().at(1);
    const auto type = folder->partsInformations.at(6);
    driver->Tap("PushButtonPartsList");
    driver->Tap(Showing(folder->displayName));
    driver->Tap(Showing(type->partsName));
    driver->RunUntil(HistoryManager::IsEdited);
    WaitFor(PLAY_MODE::CRAFT);
    EXPECT_EQ(Saved()["parts_list"].at(0)["parts_base_name"], type->uuid);
    EXPECT_EQ(LastEntry().ActionType, ACTION_TYPE::ADD);

    driver->Tap("PushButtonPartsList");
    // The list opens straight in the folder last used, with no tap on it.
    EXPECT_EQ(Icons(), folder->partsInformations.size());
    driver->Tap("BackIcon");
    Frames(30);
    const auto folders = Driver::FindAll("FolderIcon");
    EXPECT_EQ(folders.size(), Folders().size());
    for (const Ref<Object>& icon : folders)
        EXPECT_EQ(icon->Get<FolderIcon>()->m_Image->sprite, folders.front()->Get<FolderIcon>()->m_Image->sprite)
            << "a folder shows its name, and no part of it";
}

TEST_F(PartsListTest, ALongFolderKeepsItsPlaceAndPicturesUntilAnotherIsOpened) {
    AddFolder("長い", 40);
    driver->Tap("PushButtonPartsList");
    driver->Tap(Showing("長い"));
    WaitForThumbnails(40);
    // The 40 icons share 7 children of the content instead of having one each.
    EXPECT_EQ(View()->content->object()->ChildCount(), 7u);
    driver->ScrollTo(Driver::FindAll("PartsIcon").at(20));
    const float position = View()->Position();
    ASSERT_LT(position, 0.9f);
    Leave("PushCloseList");

    // Called directly, so the list is seen before its opening has run on. At first 29 of the 40
    // icons exist, and with pictures already, because the thumbnails were kept and none has to
    // load.
    DialogManager::StartPartsList();
    EXPECT_EQ(Icons(), 29u);
    EXPECT_EQ(PartsListUIManager::LoadIconCount(), 0);
    EXPECT_TRUE(Object::Find("PartsIcon")->Get<PartsIcon>()->m_Image->sprite);
    driver->Wait("PushCloseList");
    // By the time the close button can be used, the rest of the icons are there and the old scroll
    // position is back.
    EXPECT_EQ(Icons(), 40u);
    EXPECT_NEAR(View()->Position(), position, 1e-3);

    driver->ScrollTo("BackIcon");
    driver->Tap("BackIcon");
    // Going back to the folders keeps the thumbnails; they are given up only when another folder
    // is opened, after which only that folder's own are held.
    EXPECT_EQ(Held(), 40u);
    driver->Tap(Showing(Folders().back()->displayName));
    WaitForThumbnails(Folders().back()->partsInformations.size());
}

TEST_F(PartsListTest, CopesWithAnEmptyFolderAndMissingPictures) {
    const auto odd = AddFolder("欠け", 3);
    odd->partsInformations[0]->thumbnail = nullptr;
    auto& broken = odd->partsInformations[1]->thumbnail;
    // Gives the entry a thumbnail of its own before renaming it, since the original type would
    // otherwise lose its picture too.
    broken = std::make_shared<karst::resman::res::AssetInformation>(*broken);
    broken->assetName = broken->assetPath = "missing";
    AddFolder("空", 0);

    driver->Tap("PushButtonPartsList");
    driver->Tap(Showing("空"));
    EXPECT_EQ(Icons(), 0u);
    // An empty folder is not remembered as the one to come back to.
    EXPECT_FALSE(CraftModeUIManager::LastSelectCategory());
    driver->Tap("BackIcon");
    driver->Tap(Showing("欠け"));
    driver->RunUntil([] { return !IsShown("m_Loading"); });
    // Of three thumbnails one is null and one cannot be found, so one is held, and the failed load
    // must not stay counted as running.
    EXPECT_EQ(Held(), 1u);
    EXPECT_EQ(PartsListUIManager::LoadIconCount(), 0);
    // A part whose picture failed can still be placed.
    driver->Tap(Showing(odd->partsInformations[1]->partsName));
    driver->RunUntil(HistoryManager::IsEdited);
}

}  // namespace
