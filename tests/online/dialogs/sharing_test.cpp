/*
 * Checks the text and the picture that the share dialogs hand to the platform. The fixture puts a
 * recording set of plugins in place before it opens the menu, and the tests change its two
 * switches to play a lost network or a refused access. A tap on a share button may take some
 * frames to become a post, so Post waits for the record and returns it.
 */
#include "app/dialogs/dialog_manager.h"
#include "engine/io/settings.h"
#include "engine/render/bitmap.h"
#include "platform/plugins.h"
#include "support/menu_test.h"

namespace {

struct SocialPlugins : platform::Plugins {
    struct Post {
        std::string text;
        /// 0 without a picture.
        int pictureWidth = 0;
    };

    bool IsNetworkReachable() override { return reachable; }
    bool IsAccessTwitter() override { return granted; }
    void PostTweet(const std::string& text, const std::string& png, const std::string&) override {
        // The picture is decoded here, so a test can tell by its width which one was chosen.
        posts.push_back({text, png.empty() ? 0 : Bitmap::DecodePng(png).value().Width()});
    }
    void PostLine(const std::string& text, const std::string&) override { posts.push_back({text}); }

    bool reachable = true, granted = true;
    std::vector<Post> posts;
};

class Sharing : public MenuTest {
protected:
    Sharing() {
        auto owned = std::make_unique<SocialPlugins>();
        // The pointer has to be taken before the move, which leaves owned empty. The installed
        // plugins own the object from then on.
        plugins = owned.get();
        platform::Plugins::Replace(std::move(owned));
        craftID = Store(1, Progress::Public);
        OpenMenu();
    }

    SocialPlugins::Post Post(std::string_view button) {
        // Old records are dropped first, so that front is the post of this tap.
        plugins->posts.clear();
        driver->Tap(button);
        driver->RunUntil([&] { return !plugins->posts.empty(); }, "a post");
        return plugins->posts.front();
    }

    SocialPlugins* plugins;
    int64_t craftID;
};

TEST_F(Sharing, ACraftGoesWithTheBestPictureOfItThereIs) {
    TapAll({SlotTarget(1), "PushShare"});
    const auto post = Post("PushTwitter");
    EXPECT_EQ(post.text, "\"I uploaded it !!\"\nby abc\n\nあそぶ？\n\nつくる？\n\n#brix") << "without links";
    EXPECT_EQ(post.pictureWidth, 324);

    // Both scripted refusals are spent on larger pictures, and the post falls back to the one of
    // the menu, 162 wide instead of 324.
    UseFakeServer().Script({Refusal(20002), Refusal(20002)});
    EXPECT_EQ(Post("PushTwitter").pictureWidth, 162);
    TapAll({"PushClose", "PushCancel"});
    WaitForNoDialog();

    // No slot has this ID, so there is no picture to fall back to and the text goes alone.
    DialogManager::StartDialogShareCraftData(craftID + 1, "", "abc");
    EXPECT_EQ(Post("PushTwitter").pictureWidth, 0);
}

TEST_F(Sharing, OnlyATweetNeedsTheNetworkAndAccess) {
    Settings::Set("share.play_link", "https://play.example");
    Settings::Set("share.craft_link", "https://craft.example");
    const std::string text =
        "\"You also try !!\"\nクラフター：abc\nアップロード：12\nいいね；3\n\n"
        "あそぶ？\nhttps://play.example\nつくる？\nhttps://craft.example\n#brix";
    DialogManager::StartDialogShareUserInfo("abc", 12, 3);

    plugins->reachable = false;
    driver->Tap("PushTwitter");
    EXPECT_THAT(TextOf("m_Text"), testing::StartsWith("現在圏外の状態であるため"));
    driver->Tap("PushButtonOk");
    EXPECT_EQ(Post("PushLine").text, text);

    plugins->reachable = true;
    // Access that comes after 50 frames still leads to a post, but after 65 it comes too late, so
    // the dialog gives up somewhere between the two.
    for (const auto [frames, posts] : {std::pair{65, 0}, {50, 1}}) {
        plugins->posts.clear();
        plugins->granted = false;
        driver->Tap("PushTwitter");
        Frames(frames);
        plugins->granted = true;
        Frames(2);
        EXPECT_EQ(plugins->posts.size(), posts) << "access after " << frames << " frames";
    }
}

}  // namespace
