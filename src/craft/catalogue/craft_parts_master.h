#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "resman/asset_information.h"

namespace velmor::brix {

struct CraftPartsInformation;

/// A part that is placed together with another.
struct DependencyInformation {
    /// Added to where the part would be placed by itself.
    Vec3 position{0};
    /// An x or y other than 0 mirrors it about that axis; z turns it, in degrees.
    Vec3 rotation{0};
    Vec3 scale{1};
    std::shared_ptr<CraftPartsInformation> parts;
};

/// A part type, and the values that a new part of it starts with.
struct CraftPartsInformation : DataObject {
    /// Stored crafts name the type by this.
    std::string uuid;
    std::string partsName;
    /// The icon, a Sprite; may be null.
    std::shared_ptr<karst::resman::res::AssetInformation> thumbnail;
    /// The model, an ObjectTemplate.
    std::shared_ptr<karst::resman::res::AssetInformation> parts;
    /// The hinge anchor.
    Vec3 centerPoint{0};
    /// Added to the drop point.
    Vec3 position{0};
    /// Euler angles in degrees.
    Vec3 rotation{0};
    Vec3 scale{1};
    float mass = 1;
    float gravityScale = 1;
    bool isKinematic = false;
    float bounsiness = 0;
    float friction = 0.4f;
    std::vector<DependencyInformation> dependencies;
    std::vector<std::shared_ptr<CraftPartsInformation>> children;
};

/// A folder of the parts list.
struct CraftPartsCategory : DataObject {
    std::string displayName;
    std::vector<std::shared_ptr<CraftPartsInformation>> partsInformations;
};

/// The parts catalogue, which is downloaded. Read-only.
struct CraftPartsMaster : DataObject {
    std::vector<std::shared_ptr<CraftPartsCategory>> categories;

    /// The first part type with this uuid, or null.
    std::shared_ptr<CraftPartsInformation> Find(std::string_view uuid) const;
};

}  // namespace velmor::brix
