/*
 * Pins down how a craft is read from JSON and written back: which values missing keys get, which
 * types are refused, how many parts fit and how floats become stored integers. Documents go
 * through PartsStorageManager::Load() and JsonKeys::Encode(), single parts through the Part()
 * helper. The two fixture names are aliases of one class and merely sort the tests into a document
 * suite and a part suite.
 */
#include "craft/parts/physics_material_data.h"
#include "craft/records/parts_storage_manager.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "support/engine_test.h"
#include "support/samples.h"

namespace {

using namespace velmor::physics::craft;
using CraftDocument = EngineTest;
using PartRecord = EngineTest;

DeployParts Part(std::string_view text) {
    DeployParts part;
    part.ParseFromJSON(JsonOf(text));
    return part;
}

TEST_F(CraftDocument, IsWrittenAsItWasReadButForVersionsAndTime) {
    Json expected = SampleDocument(), source = expected;
    // The changed versions go into the source alone while the expected document keeps the
    // sample's, so a match at the end shows that they are not carried through.
    source["craft_data_version"] = 7;
    source["parts_list"][0]["parts_data_version"] = 7;
    source["craft_app_version"] = "1.2.0";

    const auto document = PartsStorageManager::Load(source);
    EXPECT_EQ(document->Appversion(), "1.2.0");
    const DeployParts& group = *document->PartsList().at(0);
    EXPECT_EQ(group.Position(), Vec3(-0.001f, 0.002f, 0));
    EXPECT_EQ(group.GravityScale(), -2);
    EXPECT_EQ(group.CenterPoint(), Vec3(0.010f, 0.011f, 0));
    EXPECT_TRUE(group.IsReversalX() && !group.IsReversalY());

    const Json written = JsonKeys::Encode(*document);
    EXPECT_NE(written["save_time"], document->SaveTime());
    // Writing stamps a new time, so it is copied over before the comparison. Texts are compared
    // rather than values, which also tells 1 from 1.0.
    expected["save_time"] = written["save_time"];
    EXPECT_EQ(WriteJson(written), WriteJson(expected));
}

TEST_F(CraftDocument, MissingKeysKeepTheirDefaults) {
    Json written = JsonKeys::Encode(*PartsStorageManager::Load(JsonOf(R"({"parts_list":[{}]})")));
    written.erase("save_time");
    // Numbers are in thousandths, so 1000 means a scale, weight or gravity of 1. parts_num stays 0
    // beside one part, so it is not counted from the list, and keys such as parts_physics_material
    // are left out while unset.
    EXPECT_EQ(written, JsonOf(R"({"craft_data_version":1,"parts_num":0,"parts_list":[{"parts_data_version":1,
        "parts_object_tag":"","parts_object_name":"","parts_base_name":"","parts_pos_x":0,"parts_pos_y":0,
        "parts_rot_x":0,"parts_rot_y":0,"parts_rot_z":0,"parts_scale_x":1000,"parts_scale_y":1000,"parts_scale_z":1000,
        "parts_kinematic":false,"parts_weight":1000,"parts_gravityscale":1000,"parts_reversal_x":false,
        "parts_reversal_y":false,"parts_hinge_flag":false,"parts_hinge_anchor_x":0,"parts_hinge_anchor_y":0,
        "parts_group_list":[],"parts_text":""}],"goal_condition":null,"floor_condition":null,"cleared_flag":false,
        "thumbnail":null,"thumbnail_large":null,"title":"","category_tag_id":0,"description":"","bgm_info":null})"));
    EXPECT_EQ(PartsStorageManager::Load(nullptr), nullptr);
}

TEST_F(CraftDocument, WrongTypesFailTheRead) {
    // Nothing is converted: 1.0 does not pass as an integer, nor 1 as a boolean. The last text
    // hides its fault inside a group, so nested parts are checked as strictly.
    for (const char* text :
         {R"([])", R"({"parts_num":"1"})", R"({"parts_num":1.0})", R"({"cleared_flag":1})", R"({"title":5})",
          R"({"goal_condition":[]})", R"({"parts_list":null})", R"({"parts_list":[null]})",
          R"({"parts_list":[{"parts_group_list":[{"parts_pos_x":null}]}]})"})
        EXPECT_THROW(PartsStorageManager::Load(JsonOf(text)), JsonError) << text;
}

TEST_F(CraftDocument, TooManyPartsFailTheReadWhereverTheyHide) {
    // The group holds the maximum and counts as a part itself, which makes one too many although
    // the top-level list has a single entry.
    const Json group{{"parts_group_list", std::vector(PartsStorageManager::kMaxStoredParts, Json::object())}};
    EXPECT_THROW(PartsStorageManager::Load({{"parts_list", Json::array({group})}}), JsonError);
}

TEST_F(CraftDocument, ThumbnailsComeBackPixelForPixel) {
    Bitmap small(3, 2, {1, 2, 3, 255});
    // One different, partly transparent pixel in the last corner exposes a flipped picture or a
    // lost alpha.
    small.At(2, 1) = {200, 100, 50, 128};
    PartsStorageManager document;
    document.UpdateThumbnail(Texture(small), Texture(Bitmap(6, 4)));

    std::shared_ptr<Texture> texture;
    ASSERT_TRUE(ThumbnailData(document.ThumbnailSmall()).LoadCaptureImage(texture));
    EXPECT_EQ(texture->Read(), small);
    EXPECT_EQ(ThumbnailData(document.ThumbnailLearge()).ImageWidth(), 6);
    EXPECT_EQ(ThumbnailData(document.ThumbnailLearge()).ImageHeight(), 4);

    const auto image = Make<ui::Area>()->object()->Add<ui::Image>();
    // The texture still holds the picture loaded above, so the next check shows that a failed load
    // clears it instead of leaving the old one.
    EXPECT_FALSE(ThumbnailData().LoadCaptureImage(texture, *image));
    EXPECT_FALSE(texture || image->sprite);
    EXPECT_TRUE(ThumbnailData(document.ThumbnailSmall()).LoadCaptureImage(texture, *image) && image->sprite);
    EXPECT_EQ(image->area()->Size(), Vec2(3, 2));
    EXPECT_FALSE(ThumbnailData("not a picture", INT32_MAX, -1).LoadCaptureImage(texture));
}

TEST_F(PartRecord, StoresThousandthsRoundedDown) {
    // -0.4 goes down to -1, not to 0. 0.7f lies just under 0.7, but times 1000 in float it rounds
    // to exactly 700; in double it would end as 699. Values too large stop at the limit, and NaN
    // becomes 0.
    const struct {
        float value;
        int32_t stored;
    } cases[] = {{-0.0004f, -1}, {0.0004f, 0}, {1.2345f, 1234}, {0.7f, 700}, {1e30f, INT32_MAX}, {NAN, 0}};
    for (auto [value, stored] : cases) EXPECT_EQ(DeployParts::ConvertFloatToInt(value), stored) << value;
    // 4294969296 is 2^32 + 2000, and 2000 thousandths make 2.
    EXPECT_EQ(Part(R"({"parts_weight":4294969296})").Weight(), 2) << "the low 32 bits";
}

TEST_F(PartRecord, StoresSurfaceValuesInThousandthsCutTowardZero) {
    // Unlike the part's own fields, -0.5 becomes 0 here rather than -1, and the limit is that of
    // 64 bits: 3e6 is stored as 3000000000, too large for 32.
    const struct {
        float value;
        int64_t stored;
    } cases[] = {{0.4f, 400}, {0.9999f, 999}, {-0.0005f, 0}, {3e6f, 3'000'000'000}, {1e30f, INT64_MAX}};
    for (auto [value, stored] : cases) {
        PhysicsMaterialData material;
        material.Friction = value;
        EXPECT_EQ(material.ConvertJson()["parts_friction"], stored) << value;
    }
}

TEST_F(PartRecord, TopLevelMaterialKeysCountOnlyBesideANullMaterial) {
    // Loose keys are gathered when the material key is present and null; an empty material or a
    // missing key leaves them ignored. The spelling parts_bounsiness is read, but the result says
    // parts_bounciness.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"parts_physics_material":null,"parts_bounsiness":300})", R"({"parts_bounciness":300})"},
        {R"({"parts_physics_material":null,"parts_friction":5})", R"({"parts_friction":5})"},
        {R"({"parts_physics_material":null})", "null"},
        {R"({"parts_physics_material":{},"parts_friction":5})", "{}"},
        {R"({"parts_bounsiness":300})", "null"},
    };
    for (auto [text, material] : cases) EXPECT_EQ(Part(text).PhysicsMaterialInfo(), JsonOf(material)) << text;
}

TEST_F(PartRecord, PlacesAnObjectAtTheDepthOfItsKind) {
    DeployParts part;
    part.SetPosition({1.5f, -2, 77});
    part.SetRotation({0, 180, 30});
    part.SetScale({2, 3, 1});
    const Ref<Object> object = Object::Create("Part");
    const std::pair<const char*, float> depths[] = {{"Brix_AreaEffector", 9}, {"Brix_PointEffector", 7},
                                                    {"Brix_NotDraw", 5},      {"Brix_ClearRange", 3},
                                                    {"Brix_ClearTarget", 0},  {"Brix_TextObject", -1}};
    for (auto [tag, depth] : depths) {
        part.SetPartsTag(tag);
        part.SetTransformParam(*object, true);
        // The z of 77 gives way to the depth of the tag, and the half turn about y comes out as a
        // mirror flag.
        EXPECT_EQ(object->LocalTransform(), (Transform{{1.5f, -2, depth}, {30, false, true}, {2, 3, 1}})) << tag;
    }
    // With false the tag has no say: the text object's -1 gives way to 0.
    part.SetTransformParam(*object, false);
    EXPECT_EQ(object->LocalPosition().z, 0);
}

}  // namespace
