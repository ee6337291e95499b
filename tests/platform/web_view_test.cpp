/*
 * Shows pages in the web view and checks its area, scrolling, links and failure message, then lays
 * out a document directly without a view. The fixture sets the margins before it makes the view
 * active, and Load waits until the page is complete. Screen positions are in pixels with y
 * upwards, while page positions are in units of a 640-unit screen height with y downwards, so the
 * tests convert between the two.
 */
#include "platform/web/web_view.h"

#include "app/bridges/web_view_manager.h"
#include "engine/input/pointers.h"
#include "engine/io/http.h"
#include "platform/links.h"
#include "platform/web/html_document.h"
#include "scenes/theme/stage.h"
#include "support/online_test.h"

namespace {

using platform::HtmlDocument;
using platform::Links;
using testing::ElementsAre;
using testing::HasSubstr;

class WebViewTest : public OnlineTest {
protected:
    explicit WebViewTest(glm::ivec2 screen = {1280, 720}) : OnlineTest(screen) {
        theme::SetUpStage();
        WebViewManager::Init();
        WebViewManager::SetMargins(WebViewManager::GetMainMenuMargins());
        WebViewManager::SetActive(true);
        view = Object::FindComponent<platform::WebView>();
    }

    // The reference is to the document of the page now shown, so it has to be taken anew after a
    // link or another address is followed.
    const HtmlDocument& Loaded() {
        driver->RunUntil([&] { return view->Page()->IsComplete(); });
        return *view->Page()->Document();
    }
    const HtmlDocument& Load(const std::string& url) {
        WebViewManager::SetURL(url);
        return Loaded();
    }

    Ref<platform::WebView> view;
};

TEST_F(WebViewTest, AServedPageIsScrolledAndItsLinkFollowed) {
    const HtmlDocument& page = Load(Links::Address("pages.help_craft"));
    EXPECT_EQ(view->Area(), (Rect{{373, 11}, {1267, 608}}));
    Look("help_top");

    // At 720 / 640 = 1.125 pixels per unit, 90 pixels upwards scroll the page by 80 units.
    driver->Drag({800, 200}, {800, 290});
    EXPECT_NEAR(view->Scroll(), 80, 0.1f);
    Pointers::Wheel({800, 200}, {0, -100});
    Frames();
    Look("help_bottom");

    // The page ends with its link.
    const float pixelsPerUnit = 720.f / 640, bottom = view->Scroll() + view->Area().Size().y / pixelsPerUnit;
    EXPECT_NEAR(bottom, page.Height(), 0.1f);
    // Searches upwards from the end of the page in steps of 8 units until a link is hit. At 0 the
    // search gives up, so a page without a link can't hang the test.
    Vec2 link{250, bottom};
    while (link.y > 0 && !page.LinkAt(link)) link.y -= 8;
    // The end of the page lies on the lower edge of the area, so the distance from there, turned
    // into pixels, gives the height to tap.
    driver->TapAt(view->Area().min + Vec2(link.x, bottom - link.y) * pixelsPerUnit);
    EXPECT_THAT(Loaded().Text(), HasSubstr("公開のしかた"));
    EXPECT_EQ(view->Scroll(), 0);

    WebViewManager::RemoveWebView();
    // A removed view must no longer catch the pointer where it used to be.
    EXPECT_NE(Pointers::Pick({800, 200}), view->object());
}

TEST_F(WebViewTest, EveryPageOfTheSettingsIsServedAndAnyOtherShowsAMessage) {
    constexpr char kFailure[] = "ページを読み込めませんでした。";
    for (const char* setting : {"pages.help_upload", "pages.news", "pages.release_notes", "pages.brix", "pages.orbo",
                                "pages.games", "links.terms", "links.privacy"}) {
        EXPECT_THAT(Load(Links::Address(setting)).Text(), testing::Not(HasSubstr(kFailure))) << setting;
        Look(setting);
    }
    // A page the server lacks, files outside the server and an empty address all end in the same
    // message.
    for (const std::string& url : {server->Origin() + "/pages/none.html", Http::PackageUrl("settings.toml"),
                                   std::string("file:///etc/passwd"), std::string()})
        EXPECT_THAT(Load(url).Text(), HasSubstr(kFailure)) << url;
}

struct WideWebViewTest : WebViewTest {
    WideWebViewTest() : WebViewTest({2160, 1080}) {}
};

// The area doesn't just grow with the height: 373 * 1.5 would be about 560, but the left edge is
// at 708.
TEST_F(WideWebViewTest, MarginsAreWiderAndCutToWholePixels) { EXPECT_EQ(view->Area(), (Rect{{708, 16}, {2138, 912}})); }

using HtmlDocumentTest = EngineTest;

TEST_F(HtmlDocumentTest, WrapsKanaAndAsksForEachSourceOnceByItsFullAddress) {
    std::vector<std::string> asked;
    // The style sheet imports itself, so without a record of what has been asked for, loading
    // would never end.
    const auto source = [&](const std::string& url) {
        asked.push_back(url);
        return std::string("@import url(loop.css);");
    };
    std::string html =
        R"(<link rel="stylesheet" href="/loop.css"><script>x</script><img src="a.png"><img src="a.png"><p>)";
    for (int i = 0; i < 100; ++i) html += "ひらがな";

    const HtmlDocument page(html, "https://host/docs/page.html", {216, 100}, {source, source});
    // A leading slash is resolved against the host, a bare name against the folder of the page.
    // The image used twice is asked for once.
    EXPECT_THAT(asked, ElementsAre("https://host/loop.css", "https://host/docs/a.png"));
    // The 400 kana contain no space, so lines must break between characters. Integer division
    // makes the bound 36 * 18 = 648.
    EXPECT_GT(page.Height(), 400 / 11 * 18);
}

}  // namespace
