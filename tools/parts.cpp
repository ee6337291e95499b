/*
 * Turns the part sources into model bundles, icons and one catalogue. A single builder goes
 * through the folders, since a part may refer to parts defined earlier, in its own file or in one
 * read before. A part's shape tables become the sprites and colliders of its template, while its
 * main outline, put in place with those of its companions, makes up the icon. The art must be
 * added first, because the templates check their sprite names against it. The results are gathered
 * in the Site, which writes them later.
 */
#include "parts.h"

#include <set>

#include "engine/io/json.h"
#include "picture.h"
#include "resman/asset_list_format.h"
#include "resman/asset_util.h"

namespace content {

using namespace engine;
using karst::resman::util::AssetUtil;

namespace {

// The art goes into the archive of the models, which depend on it; the icons have one to
// themselves.
constexpr char kModelArchive[] = "models", kIconArchive[] = "icons";

/// Passes on those of the keys that the source has, having checked their type.
template <class T>
void CopyKeys(const Fields& source, Json& target, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (!source.Has(key)) continue;
        // Called only for its check: the target gets the value as it stands in the source.
        source.Get<T>(key);
        target[key] = source.Value().at(key);
    }
}

/// Where a part type's own offset, angle and scale, or those of a part placed with it, put a shape.
Affine Placement(Vec2 offset, Vec3 rotation, Vec2 scale) {
    // A rotation about x or y other than 0 counts as a half turn and so mirrors the shape. The
    // mirror acts on the axes after their turn about z: with {0, 180, 90}, right turns to (0, 1)
    // and stays there, while up turns to (-1, 0) and flips to (1, 0).
    const Vec2 right = Direction(rotation.z), mirror(rotation.y == 0 ? 1 : -1, rotation.x == 0 ? 1 : -1);
    return {right * scale.x * mirror, Vec2(-right.y, right.x) * scale.y * mirror, offset};
}

class PartsBuilder {
public:
    explicit PartsBuilder(Site& site) : m_site(site) {}

    void AddArt(const Path& folder) {
        BundleFile bundle;
        for (const Path& file : FilesIn(folder, ".svg")) {
            const std::string sprite = In(file, [&] { return ArtSprite(ReadBytes(file)); });
            bundle.entries.push_back({file.stem(), asset_kind::kSprite, sprite});
            m_artNames.insert(file.stem());
        }
        m_site.Add(m_art, std::move(bundle), kModelArchive);
    }

    /// Gives the folder's entry of the catalogue.
    Json AddFolder(const Fields& folder) {
        folder.AllowOnly({"name", "part"});
        Json parts = Json::array();
        for (const Fields& part : folder.List("part")) {
            const std::string uuid = UuidOf(part);
            parts.push_back(In("part " + uuid, [&] { return AddPart(uuid, part); }));
        }
        return {{"name", folder.Get<std::string>("name")}, {"parts", parts}};
    }

private:
    struct Part {
        Json entry;
        /// Its own, unplaced, and those of the parts that come with it.
        Shape shape;
        std::vector<Shape> companions;
    };

    // A uuid used twice already fails when its model is added to the site, so it never reaches
    // m_parts.
    Json AddPart(const std::string& uuid, const Fields& source) {
        source.AllowOnly({"uuid", "name", "shape", "components", "children", "mass", "gravity", "bounce", "friction",
                          "fixed", "hinge", "offset", "angle", "scale", "with"});
        const Record model = AssetUtil::BundleRecord(AssetType::CraftParts, uuid);
        const Record icon = AssetUtil::BundleRecord(AssetType::Sprite, uuid);

        Part part{{{"uuid", uuid},
                   {"name", source.Get<std::string>("name")},
                   {"model", WriteRecord(*model)},
                   {"icon", WriteRecord(*icon)}},
                  Shape(source.Get<Fields>("shape"))};
        CopyKeys<float>(source, part.entry, {"mass", "gravity", "bounce", "friction", "angle"});
        CopyKeys<Vec2>(source, part.entry, {"hinge", "offset", "scale"});
        CopyKeys<bool>(source, part.entry, {"fixed"});
        for (const Fields& with : source.List("with")) AddCompanion(part, with);

        BundleFile bundle;
        // MakeObject puts the pictures into the bundle as it goes; the finished template follows
        // them under the uuid.
        const std::string root = WriteJson(MakeObject(uuid, source, bundle));
        bundle.entries.push_back({uuid, asset_kind::kTemplate, root});
        m_site.Add(model, std::move(bundle), kModelArchive);

        // The companions come first, so that the part itself is drawn over them.
        std::vector<Shape> shapes = part.companions;
        shapes.push_back(part.shape.Mapped(
            Placement(source.Get("offset", Vec2(0)), {0, 0, source.Get("angle", 0.f)}, source.Get("scale", Vec2(1)))));
        m_site.Add(icon, asset_kind::kSprite, IconSprite(shapes), kIconArchive);

        return m_parts.emplace(uuid, std::move(part)).first->second.entry;
    }

    void AddCompanion(Part& part, const Fields& with) const {
        with.AllowOnly({"uuid", "offset", "rotation", "scale"});
        // A part is stored only once it is complete, so it can't come with itself, nor can two
        // parts come with each other.
        const auto found = m_parts.find(UuidOf(with));
        Require(found != m_parts.end(), "part " + UuidOf(with) + " must be defined before a part that comes with it");
        const Part& other = found->second;

        // The other part's whole entry is embedded, together with the companions it has in turn.
        Json entry{{"part", other.entry}};
        CopyKeys<Vec2>(with, entry, {"offset", "scale"});
        CopyKeys<Vec3>(with, entry, {"rotation"});
        // The first push creates the list, so a part without companions has no such key.
        part.entry["with"].push_back(entry);

        // Both offsets count: {1, 0} here and {0, 0.5} in the other part's own entry put its shape
        // at {1, 0.5}.
        const Vec2 offset = with.Get("offset", Vec2(0)) + Fields(other.entry).Get("offset", Vec2(0));
        part.companions.push_back(
            other.shape.Mapped(Placement(offset, with.Get("rotation", Vec3(0)), with.Get("scale", Vec2(1)))));
        part.companions.insert(part.companions.end(), other.companions.begin(), other.companions.end());
    }

    /// An object of a template. The pictures of its shapes go into the bundle.
    Json MakeObject(const std::string& name, const Fields& source, BundleFile& bundle) const {
        Json object{{"name", name}, {"components", Json::array()}};
        if (source.Has("shape")) AddShape(object, Shape(source.Get<Fields>("shape")), bundle);

        // Components are passed on as written, after a look at their type and at the sprite they
        // name.
        for (const Fields& component : source.List("components")) {
            component.Get<std::string>("type");
            object["components"].push_back(component.Value());
            if (!component.Has("sprite")) continue;
            const auto art = component.Get<std::string>("sprite");
            Require(m_artNames.contains(art), "there is no art/" + art + ".svg");
            // Set, not appended, so that several uses of the art still leave a single dependency.
            bundle.dependencies = {m_art->assetPath};
        }

        for (const Fields& child : source.List("children")) {
            child.AllowOnly({"name", "shape", "components", "children", "position", "angle", "scale", "tag", "active"});
            // Children share the bundle of the root, so their pictures are numbered on from those
            // already there.
            Json made = MakeObject(child.Get<std::string>("name"), child, bundle);
            CopyKeys<Vec3>(child, made, {"position"});
            CopyKeys<float>(child, made, {"angle"});
            CopyKeys<Vec2>(child, made, {"scale"});
            CopyKeys<std::string>(child, made, {"tag"});
            CopyKeys<bool>(child, made, {"active"});
            object["children"].push_back(made);
        }
        return object;
    }

    // A hidden shape still gets its collider, just no picture. The colour goes to the renderer,
    // because PartSprite leaves it out.
    static void AddShape(Json& object, const Shape& shape, BundleFile& bundle) {
        if (!shape.hidden) {
            // The number of entries so far makes the name unique within the bundle: shape/0 for
            // the first picture, shape/1 for the next.
            const std::string sprite = "shape/" + std::to_string(bundle.entries.size());
            const auto [r, g, b, a] = shape.color;
            bundle.entries.push_back({sprite, asset_kind::kSprite, PartSprite(shape)});
            object["components"].push_back({{"type", "SpriteRenderer"}, {"sprite", sprite}, {"color", {r, g, b, a}}});
        }
        object["components"].push_back(shape.Collider());
    }

    Site& m_site;
    // No icon can take this name, as a uuid consists of digits.
    const Record m_art = AssetUtil::BundleRecord(AssetType::Sprite, "art");
    std::set<std::string> m_artNames;
    // The parts finished so far, by uuid, for later ones to come with.
    std::map<std::string, Part> m_parts;
};

}  // namespace

void AddParts(Site& site, const Path& sources) {
    PartsBuilder builder(site);
    builder.AddArt(sources / "art");
    Json folders = Json::array();
    // The files are sorted by name, which settles the order of the catalogue and also which parts
    // a "with" can already find.
    for (const Path& file : FilesIn(sources / "parts", ".toml"))
        folders.push_back(In(file, [&] { return builder.AddFolder(ReadToml(file)); }));

    const AssetType type = AssetType::CraftPartsMaster;
    site.Add(AssetUtil::BundleRecord(type), ToString(type), WriteJson({{"folders", folders}}));
}

}  // namespace content
