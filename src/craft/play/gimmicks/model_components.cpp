// The gimmicks that a part's model may name. content/README.md lists their fields.

#include "craft/play/gimmicks/damage_collision.h"
#include "craft/play/gimmicks/douru_douru_area.h"
#include "craft/play/gimmicks/hp_object.h"
#include "craft/play/gimmicks/joint_line.h"
#include "craft/play/gimmicks/scale_area.h"
#include "craft/play/gimmicks/through_object.h"
#include "engine/io/bundle/bundled_template.h"
#include "engine/physics/effectors.h"
#include "engine/render/line_renderer.h"

namespace velmor::physics {
namespace {

// Starts from the record's member defaults and lets the reader write over them from the value
// under the key.
template <class Record>
Record ReadRecord(const Fields& fields, const char* key) {
    Record record;
    JsonKeys::Reader(fields.Value()).Read(key, record);
    return record;
}

// Reads the values once, up front. The returned maker holds its own copy of them, so it does not
// need the fields when it runs. The readers below that take values work the same way.
ComponentMaker ReadHPObject(const Fields& fields, AssetBundle&) {
    const auto param = ReadRecord<HPObjectParameter>(fields, "param");
    return [=](Object& object) { object.Add<HPObject>()->param = param; };
}

ComponentMaker ReadDamageCollision(const Fields& fields, AssetBundle&) {
    const auto damage = fields.Get<float>("damage");
    // Falls back to an empty list, whereas the damage above is asked for without a fallback.
    const auto ignoreTags = fields.Get("ignoreTags", std::vector<std::string>());
    return [=](Object& object) {
        const auto collision = object.Add<DamageCollision>();
        collision->damage = damage;
        collision->ignoreTags = ignoreTags;
    };
}

ComponentMaker ReadDamageIgnoreCollision(const Fields&, AssetBundle&) {
    return [](Object& object) { object.Add<DamageIgnoreCollision>(); };
}

ComponentMaker ReadScaleArea(const Fields& fields, AssetBundle&) {
    const auto data = ReadRecord<ScaleAreaData>(fields, "data");
    const auto color = fields.Get("color", Color());
    return [=](Object& object) {
        const auto area = object.Add<ScaleArea>();
        area->data = data;
        // ScaleArea hands this colour to its sprite in OnStart, so it has to be set before that
        // runs.
        area->color = color;
    };
}

ComponentMaker ReadScaleAreaLimitter(const Fields& fields, AssetBundle&) {
    // The capture takes the number out of the fields now, so the maker keeps a plain float.
    return [limit = fields.Get<float>("limit")](Object& object) { object.Add<ScaleAreaLimitter>()->limit = limit; };
}

ComponentMaker ReadDouruDouruArea(const Fields& fields, AssetBundle&) {
    const auto param = ReadRecord<DouruDouruConnectionParam>(fields, "param");
    const auto color = fields.Get("color", Color());
    return [=](Object& object) {
        const auto area = object.Add<DouruDouruArea>();
        area->param = param;
        area->color = color;
    };
}

ComponentMaker ReadJointLine(const Fields& fields, AssetBundle&) {
    const auto target = fields.Get<std::string>("target");
    const auto color = fields.Get("color", Color());
    // Both ends get the same colour, so the line has no gradient.
    const LineStyle style{.width = fields.Get("width", 0.1f), .startColor = color, .endColor = color};
    const bool useCollision = fields.Get("useCollision", false);
    return [=](Object& object) {
        // JointLine looks up the LineRenderer in its OnCreate, so the renderer has to be on the
        // object first.
        object.Add<LineRenderer>()->style = style;
        const auto line = object.Add<JointLine>();
        line->useCollision = useCollision;
        // The name is looked up once, below the parent, so the target has to be there already.
        // Without a parent the target stays null, and JointLine's update then leaves the line
        // alone.
        if (object.Parent()) line->target = object.Parent()->FindChild(target);
    };
}

ComponentMaker ReadThroughObject(const Fields& fields, AssetBundle&) {
    const auto data = ReadRecord<ThroughObjectData>(fields, "data");
    return [=](Object& object) { object.Add<ThroughObject>()->data = data; };
}

ComponentMaker ReadOneWayPlatform(const Fields& fields, AssetBundle&) {
    // Takes its fallback from PlatformEffectorData, so that the default of 180 degrees stands in
    // one place.
    const float arc = fields.Get("surfaceArc", PlatformEffectorData().surfaceArc);
    return [=](Object& object) { object.Add<OneWayPlatform>()->surfaceArc = arc; };
}

// Pairs component names with their readers. A new gimmick needs a row here as well as a reader
// above.
const RegisterComponent kComponents[] = {
    {"HPObject", ReadHPObject},
    {"DamageCollision", ReadDamageCollision},
    {"DamageIgnoreCollision", ReadDamageIgnoreCollision},
    {"ScaleArea", ReadScaleArea},
    {"ScaleAreaLimitter", ReadScaleAreaLimitter},
    {"DouruDouruArea", ReadDouruDouruArea},
    {"JointLine", ReadJointLine},
    {"ThroughObject", ReadThroughObject},
    {"OneWayPlatform", ReadOneWayPlatform},
};

}  // namespace
}  // namespace velmor::physics
