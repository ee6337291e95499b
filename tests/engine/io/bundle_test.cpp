/*
 * Packs small bundles in memory, opens them again and checks what loading gives back or refuses. A
 * bundle holds named entries of a certain kind and names the bundles it depends on; a template
 * entry is JSON that becomes an object tree through registered component makers. The TestFuse
 * component registered here lets the tests see that fields and child objects reach a component.
 * Damage to the file itself throws on opening, while a damaged template opens and fails at Load.
 */
#include "engine/io/bundle/bundle_manifest.h"
#include "engine/io/bundle/bundled_template.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace {

using Bundles = EngineTest;
using testing::ElementsAre;

constexpr char kSprite[] = R"({"svg": "<svg viewBox='0 0 1 1'/>", "size": [2, 1]})";

struct Fuse : Component {
    int length = 0;
    Ref<Object> tip;
};

// Works in two stages: the outer function reads the fields, with 1 for an absent length, and the
// maker it returns builds the component on an object. Bad fields therefore show when the template
// loads, not when it is instantiated.
const RegisterComponent kFuse{"TestFuse", [](const Fields& fields, AssetBundle&) -> ComponentMaker {
                                  // The length is captured by value, so the maker needs neither
                                  // the fields nor the bundle later on.
                                  return [length = fields.Get("length", 1)](Object& object) {
                                      const Ref<Fuse> fuse = object.Add<Fuse>();
                                      fuse->length = length;
                                      // Finds the child because a template's children exist before
                                      // the makers of their parent run.
                                      fuse->tip = object.FindChild("Tip");
                                  };
                              }};

std::shared_ptr<AssetBundle> Open(const BundleFile& file) { return AssetBundle::LoadFromMemory(file.Serialize()); }

TEST_F(Bundles, OnlyAWholeFileOfThisVersionOpens) {
    const std::string bytes = BundleFile{"a", {"b"}, {{"text", asset_kind::kBytes, "hello"}}}.Serialize();
    const auto asset = AssetBundle::LoadFromMemory(bytes)->Load("text", IsA<BytesAsset>);
    EXPECT_EQ(static_cast<BytesAsset&>(*asset).bytes, "hello");

    // Tries each proper prefix, from the empty string to all but the last byte, so a cut at any
    // place must be noticed.
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(AssetBundle::LoadFromMemory(bytes.substr(0, length)), std::runtime_error) << length;
    EXPECT_THROW(AssetBundle::LoadFromMemory(bytes + "x"), std::runtime_error);
    // Changes a single byte, at offset 4, and leaves the length as it was.
    EXPECT_THROW(AssetBundle::LoadFromMemory(std::string(bytes).replace(4, 1, "\2")), std::runtime_error);
}

TEST_F(Bundles, ATemplateOutlivesItsBundlesAndBuildsRegisteredComponents) {
    const auto art = Open({"art", {}, {{"spark", asset_kind::kSprite, kSprite}}});
    const auto bundle = Open({"bomb", {"art"}, {{"bomb", asset_kind::kTemplate, R"({
        "name": "Bomb", "components": [{"type": "TestFuse", "length": 3}],
        "children": [{"name": "Tip", "position": [0, 1, 0], "components": [{"type": "SpriteRenderer", "sprite": "spark"}]}]
    })"}}});
    const auto bomb = std::static_pointer_cast<ObjectTemplate>(bundle->Load("bomb", IsA<ObjectTemplate>));
    // The sprite was found in art while the template loaded. Both bundles go before the first
    // Instantiate, so the template must hold all it needs by itself.
    art->Unload();
    bundle->Unload();
    EXPECT_FALSE(bundle->Load("bomb", IsA<Asset>));

    const Ref<Fuse> fuse = bomb->Instantiate()->Get<Fuse>();
    EXPECT_EQ(fuse->length, 3);
    // The position of Tip and the size in kSprite meet in these bounds, which shows that the
    // sprite came through too.
    EXPECT_EQ(fuse->tip->Get<SpriteRenderer>()->Bounds(), Rect::Around({0, 1}, {2, 1}));
}

TEST_F(Bundles, ADamagedTemplateFailsItsLoad) {
    // Open and holding a "spark", but not named as a dependency by the bundles below, so its
    // sprite must not be found.
    const auto stranger = Open({"stranger", {}, {{"spark", asset_kind::kSprite, kSprite}}});
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "Camera"})", "unknown component"},
        {R"({"type": "TestFuse", "length": 1e40})", "\"length\" must be"},
        {R"({"type": "SpriteRenderer", "sprite": "self"})", "no sprite \"self\""},
        {R"({"type": "SpriteRenderer", "sprite": "spark"})", "no sprite \"spark\""},
    };
    for (const auto& [component, error] : cases) {
        const std::string json = fmt::format(R"({{"name": "A", "components": [{}]}})", component);
        // A failed load gives null and logs its reason instead of throwing.
        EXPECT_FALSE(Open({"a", {}, {{"self", asset_kind::kTemplate, json}}})->Load("self", IsA<Asset>));
        ExpectError(error);
    }
}

TEST_F(Bundles, SubAssetsAreThoseNamedBelowTheAsset) {
    BundleFile file;
    // "sheets" shares the beginning but lacks the slash, so it is no sub-asset of "sheet".
    for (const char* name : {"sheet", "sheets", "sheet/a"})
        file.entries.push_back({name, asset_kind::kSprite, kSprite});
    const auto assets = Open(file)->LoadWithSubAssets("sheet", IsA<Sprite>);
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[1]->name, "sheet/a");
}

TEST_F(Bundles, TheManifestFollowsDependenciesThroughCycles) {
    const BundleManifest manifest(Fields::Parse(
        R"({"bundles": [{"name": "a", "dependencies": ["b"]}, {"name": "b", "dependencies": ["c", "a"]}]})"));
    // The cycle leads back to a, which is not listed among its own dependencies.
    EXPECT_THAT(manifest.AllDependencies("a"), ElementsAre("b", "c"));
    // c has no entry of its own and is merely named by b; it counts as having no dependencies.
    EXPECT_THAT(manifest.AllDependencies("c"), ElementsAre());
}

}  // namespace
