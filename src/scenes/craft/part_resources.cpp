/*
 * Registers, under the paths by which they are requested, the guide for an area effector's
 * direction, the font of text objects, the line material of elastic cords and two physics
 * surfaces. The constants at the end do the registering as they are constructed.
 */
#include "craft/parts/area_effector_object.h"
#include "craft/parts/line_material.h"
#include "craft/parts/physics_material_data.h"
#include "craft/resource_paths.h"
#include "engine/render/font.h"
#include "engine/render/sprite_renderer.h"

namespace {

using namespace velmor::physics::craft;
using define::ResorcesPath;

Ref<Object> BuildAreaEffectorGuide() {
    const Ref<Object> root = Object::Create("AreaEffectorGuide");
    const auto display = root->Add<AreaEffectorDirectionDisplay>();
    display->scale = Object::Create("Scale", root);
    // A child of the scale object, so the arrow turns first and is then scaled along the guide's
    // own axes.
    display->rotator = Object::Create("Rotator", display->scale);
    display->rotator->Add<SpriteRenderer>(Sprite::Load("craft/force_arrow.svg"), Color::Hex(0x4dffa6));
    return root;
}

// Returns a new material with default values on each call, so the two paths below do not share one
// instance.
std::shared_ptr<Asset> MakeSurface() { return std::make_shared<PhysicsMaterial>(); }

const RegisterTemplate kAreaGuide{define::CraftPrefabPath::AREA_EFFECTOR_GUIDE, BuildAreaEffectorGuide};
const RegisterResource kTextFont{ResorcesPath::TEXT_OBJECT_FONT, Font::Bold};
const RegisterResource kCordLine{ResorcesPath::MATERIAL_ELASTIC_CORD,
                                 [] { return std::make_shared<LineMaterial>(Color::Hex(0xb8ff7a)); }};
const RegisterResource kPartSurface{ResorcesPath::COMMON_PHYSICS_MATERIAL, MakeSurface};
const RegisterResource kSceneSurface{velmor::physics::CollierSetting::RESOURCE_PATH, MakeSurface};

}  // namespace
