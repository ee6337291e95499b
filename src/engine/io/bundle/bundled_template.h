#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/io/bundle/asset_bundle.h"
#include "engine/io/bundle/fields.h"

namespace engine {

/// Makes an ObjectTemplate from JSON. An object has a "name", and may have a "position" (x, y, z), an "angle", a
/// "scale" (x, y), a "tag", "active", "children" and "components". A component has its registered "type" and the
/// fields that this type reads.
std::shared_ptr<Asset> DecodeTemplate(const std::string& payload, AssetBundle& bundle);

/// Adds one component to an object of a new instance. The object's children are complete by then.
using ComponentMaker = std::function<void(Object&)>;

/// A constant of this type lets bundled templates name a component. The reader runs once, when the template is
/// loaded, so that a mistake in the data fails the load instead of the instance.
///
///     const RegisterComponent kBomb{"Bomb", [](const Fields& fields, AssetBundle&) -> ComponentMaker {
///         return [fuse = fields.Get("fuse", 3.f)](Object& object) { object.Add<Bomb>()->fuse = fuse; };
///     }};
struct RegisterComponent {
    using Reader = ComponentMaker (*)(const Fields& fields, AssetBundle& bundle);
    RegisterComponent(std::string_view type, Reader read);
};

}  // namespace engine
