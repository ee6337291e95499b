/*
 * Decodes the downloaded parts catalogue into categories of part types and looks types up by uuid.
 * DecodeCatalogue walks the folders and has ReadPart build each part, which calls itself for the
 * parts that come with it. Optional fields fall back on defaults, while uuid, name and model are
 * read without one.
 */
#include "craft/catalogue/craft_parts_master.h"

#include "resman/asset_list_format.h"

namespace velmor::brix {
namespace {

using namespace karst::resman::res;

std::shared_ptr<CraftPartsInformation> ReadPart(const Fields& fields) {
    const auto part = std::make_shared<CraftPartsInformation>();
    part->uuid = fields.Get<std::string>("uuid");
    part->partsName = fields.Get<std::string>("name");
    if (fields.Has("icon")) part->thumbnail = ReadRecord(fields.Get<Fields>("icon"));
    part->parts = ReadRecord(fields.Get<Fields>("model"));
    // The payload holds flat pairs: z is filled in as 0 here and as 1 for scales, which leaves the
    // depth unscaled.
    part->centerPoint = Vec3(fields.Get("hinge", Vec2(0)), 0);
    part->position = Vec3(fields.Get("offset", Vec2(0)), 0);
    part->rotation.z = fields.Get("angle", 0.f);
    part->scale = Vec3(fields.Get("scale", Vec2(1)), 1);
    // From here to friction the default is what the new object already holds, so the struct's
    // initialisers decide it: a part without a friction field keeps 0.4.
    part->mass = fields.Get("mass", part->mass);
    part->gravityScale = fields.Get("gravity", part->gravityScale);
    part->isKinematic = fields.Get("fixed", part->isKinematic);
    part->bounsiness = fields.Get("bounce", part->bounsiness);
    part->friction = fields.Get("friction", part->friction);
    for (const Fields& with : fields.List("with"))
        part->dependencies.push_back({.position = Vec3(with.Get("offset", Vec2(0)), 0),
                                      .rotation = with.Get("rotation", Vec3(0)),
                                      .scale = Vec3(with.Get("scale", Vec2(1)), 1),
                                      .parts = ReadPart(with.Get<Fields>("part"))});
    return part;
}

std::shared_ptr<Asset> DecodeCatalogue(const std::string& payload, AssetBundle&) {
    const auto master = std::make_shared<CraftPartsMaster>();
    for (const Fields& folder : Fields::Parse(payload).List("folders")) {
        const auto& category = master->categories.emplace_back(std::make_shared<CraftPartsCategory>());
        category->displayName = folder.Get<std::string>("name");
        for (const Fields& part : folder.List("parts")) category->partsInformations.push_back(ReadPart(part));
    }
    return master;
}

const RegisterAssetKind kCatalogue{ToString(AssetType::CraftPartsMaster), DecodeCatalogue};

}  // namespace

// Scans the folders in payload order and does not look into dependencies, so a part given only in
// another's "with" list is not found.
std::shared_ptr<CraftPartsInformation> CraftPartsMaster::Find(std::string_view uuid) const {
    for (const auto& category : categories)
        for (const auto& part : category->partsInformations)
            if (part->uuid == uuid) return part;
    return nullptr;
}

}  // namespace velmor::brix
