/*
 * Loads the content that the build produced and checks it against what the game relies on. The
 * fixture installs the content, opens the parts catalogue and gathers the parts of its categories
 * into one list, which the tests then walk. Models are made either from a part's own asset or by
 * uuid, and are examined through their renderers and colliders. One camera serves both the pixel
 * comparison, which renders into a small texture, and the sheets, which are drawn to the screen.
 */
#include "support/content.h"

#include "craft/catalogue/craft_audio_master.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/effectors.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace {

using namespace karst::resman::res;
using namespace velmor::brix;

/// The content that the build made, loaded as the game loads it.
class BuiltContentTest : public EngineTest {
protected:
    BuiltContentTest() : EngineTest({1920, 1200}) {
        InstallContent();
        camera->clearColor = Color::Hex(0);
        // The camera stays disabled outside the moments that need it: Disagreements() renders by
        // explicit call, and the sheets switch it on around each Look().
        camera->SetEnabled(false);
        for (const auto& category : LoadPartsCatalogue(*driver)->categories)
            parts.insert(parts.end(), category->partsInformations.begin(), category->partsInformations.end());
    }

    /// How many points are lit although they lie clear of the collider, or dark although they lie well inside it.
    int Disagreements(const Ref<Object>& model) const {
        // Sampling starts at 2 and steps by 6, which gives 21 positions a side, or 441 points, on
        // a picture of 128 by 128.
        constexpr int kSide = 128;
        // Filtering spills this much past an edge; the faintest fill is about 30.
        constexpr int kBlur = 8;
        const Rect bounds = model->Get<SpriteRenderer>()->Bounds();
        camera->target = Texture::CreateTarget({kSide, kSide});
        // A little more than half of the longer side, so that the model fills the square picture
        // but keeps a narrow dark rim around it.
        camera->size = 0.55f * std::max(bounds.Size().x, bounds.Size().y);
        camera->object()->SetPosition({bounds.Center(), 0});
        camera->RenderNow();
        const Bitmap picture = camera->target->Read();

        const Ref<Collider> collider = model->Get<Collider>();
        // Half a pixel is added to test the pixel's centre rather than its corner.
        const auto solid = [&](int x, int y) { return collider->Contains(camera->ScreenToWorld(Vec2(x, y) + 0.5f)); };
        int count = 0;
        for (int y = 2; y < kSide; y += 6) {
            for (int x = 2; x < kSide; x += 6) {
                const bool lit = picture.At(x, y).r > kBlur;
                // Drawing and collider agree at this point, so the costlier search around it is
                // skipped.
                if (lit == solid(x, y)) continue;
                bool nearEdge = false;
                // Looks through the 5 by 5 block around the pixel, from (-2, -2) at i = 0 to (2,
                // 2) at i = 24, for a place where the collider does agree with the picture.
                // Finding one means the point lies within two pixels of the edge, where rounding
                // and filtering may differ, so it is not counted.
                for (int i = 0; i < 25; ++i) nearEdge |= solid(x + i % 5 - 2, y + i / 5 - 2) == lit;
                count += !nearEdge;
            }
        }
        return count;
    }

    // Members are initialised after the EngineTest base and before the constructor body, so the
    // camera is made in a running engine and is ready when the body configures it.
    Ref<Camera> camera = Make<Camera>();
    std::vector<std::shared_ptr<CraftPartsInformation>> parts;
};

TEST_F(BuiltContentTest, EveryPartLooksAsItCollides) {
    EXPECT_GE(parts.size(), 60u);
    for (const auto& part : parts) {
        SCOPED_TRACE(part->uuid);
        const Ref<Object> model = LoadAsset(*driver, *part->parts)->As<ObjectTemplate>()->Instantiate();
        // A part without a sprite has no picture to compare; the branch below accepts this for 241
        // alone, the text part.
        if (const Ref<SpriteRenderer> renderer = model->Get<SpriteRenderer>()) {
            const Rect seen = renderer->Bounds(), felt = model->Get<Collider>()->Bounds();
            // The two corner distances are summed, so 0.01 is the allowance for both together.
            EXPECT_LT(glm::distance(seen.min, felt.min) + glm::distance(seen.max, felt.max), 0.01f);
            EXPECT_EQ(Disagreements(model), 0);
        } else {
            EXPECT_EQ(part->uuid, "241");
        }
        // A model left behind could light points in the next part's picture.
        Destroy(model);
    }
}

TEST_F(BuiltContentTest, FixedAndSpecialTypesCarryWhatTheGameNeeds) {
    const struct {
        const char* uuid;
        bool square, trigger;
    } cases[] = {{"1", true, false},  {"2", false, false},  {"239", true, true}, {"240", true, true},
                 {"433", true, true}, {"434", false, true}, {"435", false, true}};
    for (const auto [uuid, square, trigger] : cases) {
        SCOPED_TRACE(uuid);
        const Ref<Object> model = MakeModel(*driver, uuid);
        EXPECT_EQ(model->Get<SpriteRenderer>()->Bounds(), Rect::Around({0, 0}, {1, 1}));
        // This point near the corner tells a square from a disc: its distance from the centre is
        // about 0.69, outside a radius of 0.5 but inside the unit square, although both have the
        // same bounds.
        EXPECT_EQ(model->Get<Collider>()->Contains({0.49f, 0.49f}), square);
        EXPECT_EQ(model->Get<Collider>()->IsTrigger(), trigger);
    }
    EXPECT_TRUE(MakeModel(*driver, "433")->Get<AreaForce>());
    EXPECT_TRUE(MakeModel(*driver, "434")->Get<PointForce>());
    EXPECT_TRUE(MakeModel(*driver, "435")->Get<PointForce>());
    EXPECT_TRUE(MakeModel(*driver, "375")->Get<Collider>()->IsTrigger());
    const Ref<Object> text = MakeModel(*driver, "241");
    ASSERT_TRUE(text->Get<TextRenderer>() && text->Get<BoxCollider>());
    // The text dialog's preview centres the lines, so the sign in the field must too.
    EXPECT_EQ(text->Get<TextRenderer>()->style.align, TextAlign::Center);
}

TEST_F(BuiltContentTest, CatalogueCarriesValuesDefaultsAndDependentParts) {
    const auto catalogue = LoadPartsCatalogue(*driver);
    EXPECT_EQ(catalogue->Find("no such part"), nullptr);

    const auto pipe = catalogue->Find("123");
    EXPECT_EQ(std::tuple(pipe->mass, pipe->isKinematic, pipe->position), std::tuple(20, true, Vec3(0, -0.92f, 0)));
    EXPECT_EQ(std::tuple(pipe->gravityScale, pipe->friction, pipe->scale), std::tuple(1, 0.4f, Vec3(1)));
    ASSERT_EQ(pipe->dependencies.size(), 2u);
    EXPECT_EQ(pipe->dependencies[1].parts->uuid, "38");
    // The second dependent part is turned half round about the vertical axis.
    EXPECT_EQ(pipe->dependencies[1].rotation, Vec3(0, 180, 0));
}

TEST_F(BuiltContentTest, TracksAreWholeBarsAndTheFirstIsTheDefault) {
    const auto record = Resources::Load<AssetInformation>("AssetInformation/CraftAudioMaster");
    const auto tracks = LoadAsset(*driver, *record)->As<CraftAudioMaster>()->list;
    // Asserted rather than expected, since the first track is read further down.
    ASSERT_GE(tracks.size(), 4u);
    for (const auto& track : tracks)
        EXPECT_GT(LoadAsset(*driver, *track->assetInformation)->As<AudioClip>()->Length(), 30);

    // The default is a record of its own, so its uuid and label are compared with those of the
    // first track to keep the two in step.
    const auto standard = Resources::Load<CraftAudioInformation>("CraftAudio/Default");
    EXPECT_EQ(std::tie(standard->uuid, standard->label), std::tie(tracks[0]->uuid, tracks[0]->label));
    // 32 bars of four beats, at 104 a minute.
    EXPECT_NEAR(LoadAsset(*driver, *standard->assetInformation)->As<AudioClip>()->Length(), 32 * 4 * 60 / 104.0, 1e-3);
}

/// Draws the collider's edge.
void Trace(const Collider& collider) {
    // A polygon gives its corners directly, in the object's own space, so they go through the
    // world matrix. Other colliders are probed instead: 72 points on a circle of radius 3 around
    // the centre are each replaced by the nearest point of the collider. The circle has to lie
    // outside the shape, which holds for the sheet below because its models are at most 2 units
    // long.
    const auto* polygon = dynamic_cast<const PolygonCollider*>(&collider);
    const Ref<LineRenderer> line = Object::Create("Edge")->Add<LineRenderer>();
    line->style = {.width = 0.014f, .loop = true};
    line->SetColor(Color::Hex(0xff2040));
    if (polygon) {
        for (const Vec2 corner : polygon->Corners())
            line->points.push_back(collider.object()->WorldMatrix().Point(corner));
    } else {
        for (float angle = 0; angle < 360; angle += 5)
            line->points.push_back(collider.NearestPoint(collider.Bounds().Center() + 3.f * Direction(angle)));
    }
}

TEST_F(BuiltContentTest, SheetsOfAllIconsAndModels) {
    constexpr int kColumns = 13;
    constexpr float kCell = 2.2f;
    // Fills rows from left to right and downwards: index 14 lands in column 1 of the second row,
    // at (2.2, -2.2). The row is made an int before the minus sign, as negating an unsigned value
    // would wrap round.
    const auto place = [](size_t index) { return Vec3(index % kColumns, -int(index / kColumns), 0) * kCell; };
    const auto look = [&](std::string_view name) {
        camera->SetEnabled(true);
        Look(name);
        camera->SetEnabled(false);
    };
    camera->clearColor = Color::Hex(0x070b1a);
    camera->size = 4.1f * kCell;
    camera->object()->SetPosition(Vec3(6, -3.5f, 0) * kCell);

    const Ref<Object> icons = Object::Create("Icons");
    for (size_t index = 0; index < parts.size(); ++index) {
        const auto icon = LoadAsset(*driver, *parts[index]->thumbnail)->As<Sprite>();
        ASSERT_TRUE(icon) << parts[index]->uuid;
        Object::Create("Icon", icons)
            ->Add<SpriteRenderer>(icon)
            ->object()
            ->SetLocalTransform({place(index), {}, Vec3(1.4f)});
    }
    look("icons");
    Destroy(icons);

    std::vector<Ref<Object>> models;
    for (const auto& part : parts) {
        const Ref<Object> model = MakeModel(*driver, part->uuid);
        const Vec2 size = model->Get<Collider>()->Bounds().Size();
        // Small models grow by 1.4 at most, while longer ones shrink to fit 2 units of the 2.2
        // cell: a length of 4 gives a scale of 0.5. The list's size before the push is this
        // model's index, so it takes the same cell as its icon.
        model->SetLocalTransform({place(models.size()), {}, Vec3(std::min(1.4f, 2 / std::max(size.x, size.y)))});
        models.push_back(model);
    }
    look("models");
    // Outlines are added after the plain picture is taken, so this last sheet shows them over the
    // same models.
    for (const Ref<Object>& model : models) Trace(*model->Get<Collider>());
    look("colliders");
}

}  // namespace
