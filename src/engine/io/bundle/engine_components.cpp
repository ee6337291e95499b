/*
 * Reads the settings of the engine's own components from template JSON. Each reader checks and
 * converts its fields at once and returns a function that holds the results and adds the component
 * to an object. The table at the end ties the type names used in the JSON to these readers.
 */
#include "engine/io/bundle/engine_components.h"

#include <stdexcept>

#include "engine/physics/collider.h"
#include "engine/physics/effectors.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace engine {
namespace {

/// Cutting an outline into convex pieces takes time that grows steeply with its corners.
constexpr size_t kMaxCorners = 256;

// Resolve throws when there is no such sprite, so the maker holds a real one, and shares its
// ownership. The cast is unchecked and relies on the kind asked for here.
ComponentMaker ReadSpriteRenderer(const Fields& fields, AssetBundle& bundle) {
    const auto sprite = bundle.Resolve(fields.Get<std::string>("sprite"), asset_kind::kSprite);
    return [sprite = std::static_pointer_cast<Sprite>(sprite), color = fields.Get("color", Color())](Object& object) {
        object.Add<SpriteRenderer>(sprite, color);
    };
}

// An absent key means left; any other spelling, such as "Left", throws.
TextAlign ReadAlign(const Fields& fields) {
    const auto align = fields.Get("align", std::string("left"));
    if (align == "left") return TextAlign::Left;
    if (align == "center") return TextAlign::Center;
    if (align == "right") return TextAlign::Right;
    throw std::runtime_error("align: not left, center or right: " + align);
}

// The captures are evaluated while the template loads, so a missing size or a bad align fails
// there. Only size is required.
ComponentMaker ReadTextRenderer(const Fields& fields, AssetBundle&) {
    return [text = fields.Get("text", std::string()), size = fields.Get<float>("size"),
            align = ReadAlign(fields)](Object& object) {
        const Ref<TextRenderer> renderer = object.Add<TextRenderer>();
        renderer->text = text;
        renderer->style.size = size;
        renderer->style.align = align;
    };
}

// What the colliders have in common. Kind is named by the caller, while Extent is deduced from the
// shape's own measure: a size, a radius or the corners. It is copied into the maker, which
// outlives the fields.
template <class Kind, class Extent>
ComponentMaker ReadCollider(const Fields& fields, const Extent& extent) {
    return [extent, offset = fields.Get("offset", Vec2(0)), trigger = fields.Get("trigger", false)](Object& object) {
        const Ref<Kind> collider = object.Add<Kind>(extent);
        collider->SetOffset(offset);
        collider->SetTrigger(trigger);
    };
}

ComponentMaker ReadBoxCollider(const Fields& fields, AssetBundle&) {
    return ReadCollider<BoxCollider>(fields, fields.Get<Vec2>("size"));
}

ComponentMaker ReadCircleCollider(const Fields& fields, AssetBundle&) {
    return ReadCollider<CircleCollider>(fields, fields.Get<float>("radius"));
}

ComponentMaker ReadPolygonCollider(const Fields& fields, AssetBundle&) {
    const auto corners = fields.Get<Outline>("corners");
    // Checked before any collider is made: 256 corners pass, 257 throw.
    if (corners.size() > kMaxCorners) throw std::runtime_error("a polygon has too many corners");
    return ReadCollider<PolygonCollider>(fields, corners);
}

// For components without settings: the fields are not looked at, so extra keys in the JSON go
// unnoticed.
template <class Plain>
ComponentMaker ReadNothing(const Fields&, AssetBundle&) {
    return [](Object& object) { object.Add<Plain>(); };
}

}  // namespace

// A name must match the "type" in the JSON exactly. A new engine component needs its reader above
// and an entry here.
ComponentReaders EngineComponentReaders() {
    return {
        {"SpriteRenderer", ReadSpriteRenderer},   {"TextRenderer", ReadTextRenderer},
        {"BoxCollider", ReadBoxCollider},         {"CircleCollider", ReadCircleCollider},
        {"PolygonCollider", ReadPolygonCollider}, {"AreaForce", ReadNothing<AreaForce>},
        {"PointForce", ReadNothing<PointForce>},
    };
}

}  // namespace engine
