/*
 * Converts a placed part to its save record and back to a transform, and maps the record to JSON
 * keys. SetParam copies a live part, taking its owners' sub-records as JSON and its members as
 * records of their own, so a group becomes a tree. SetTransformParam goes the other way for
 * position, rotation and scale alone. Keys names each stored field and also accepts the older form
 * of the material.
 */
#include "craft/records/deploy_parts.h"

#include <algorithm>
#include <cmath>

#include "craft/parts/area_effector_object.h"
#include "craft/parts/elastic_cord_object.h"
#include "craft/parts/physics_parts.h"
#include "craft/parts/point_effector_object.h"
#include "craft/play/hit_action_object.h"
#include "craft/tags.h"

namespace velmor::physics::craft {
namespace {

/// Parts stay in the plane, so a turn about x or y counts as none or a half turn, whichever is nearer.
bool IsHalfTurn(float degrees) { return std::abs(std::remainder(degrees, 360.0f)) > 90; }

/// Older records hold their material in two keys of their own. Null when this one has neither.
Json TopLevelMaterial(const JsonKeys& key) {
    Json material;
    // The older key is spelled differently from the one inside the material record, so the value
    // is moved to the newer name.
    if (const Json* value = key.Find("parts_bounsiness")) material["parts_bounciness"] = *value;
    if (const Json* value = key.Find("parts_friction")) material["parts_friction"] = *value;
    return material;
}

}  // namespace

int32_t DeployParts::ConvertFloatToInt(float _value) {
    // Clamping would let not-a-number through, and casting it to an integer is undefined.
    if (std::isnan(_value)) return 0;
    // Floor rounds towards minus infinity: 1.2345 gives 1234, and -0.0005 gives -1. The clamp
    // works in double because a float can't hold INT32_MAX; it would round up to 2147483648, which
    // overflows in the cast. Infinities end at the limits.
    return static_cast<int32_t>(std::clamp<double>(std::floor(_value * 1000.0f), INT32_MIN, INT32_MAX));
}

float DeployParts::DepthOf(std::string_view _tag) {
    if (_tag == define::Tag::TAG_AREA_EFFECTER) return 9;
    if (_tag == define::Tag::TAG_POINT_EFFECTER) return 7;
    if (_tag == define::Tag::TAG_NOT_DRAW) return 5;
    if (_tag == define::Tag::TAG_CLEAR_RANGE) return 3;
    if (_tag == define::Tag::TAG_TEXT_OBJECT) return -1;
    // Any other tag lies at 0, in front of the effectors and the clear range but behind text at
    // -1.
    return 0;
}

void DeployParts::SetParam(const PhysicsParts& _parts) {
    const Object& object = *_parts.object();
    m_DataVer = NOW_DATA_VER;
    m_PartsTag = object.Tag();
    m_Name = object.Name();
    m_Uuid = _parts.Uuid();

    SetPosition(object.LocalPosition());
    SetRotation(EulerAngles(object.LocalRotation()));
    SetScale(object.LocalScale());

    m_IsKinematic = _parts.IsKinematic();
    SetWeight(_parts.Weight());
    SetGravityScale(_parts.GravityScale());
    m_IsReversalX = _parts.IsReversalX();
    m_IsReversalY = _parts.IsReversalY();
    m_IsHinge = _parts.IsHinge();
    SetCenterPoint({_parts.HingeAnchor(), 0});
    m_Text = _parts.TextMessage();

    // An owner that the part doesn't have gives a null Json, which also overwrites whatever the
    // record held before.
    const auto subRecord = [](const auto& owner) { return owner ? owner->ConvertJson() : Json(); };
    m_HitAction = subRecord(_parts.HitAction());
    m_ElasticCord = subRecord(_parts.ElasticCord());
    m_PhysicsMaterial = subRecord(_parts.PhysicsMaterialInfo());
    m_PointEffecorData = subRecord(_parts.PointEffector());
    m_AreaEffectorData = subRecord(_parts.AreaEffector());

    // Emptied first, so that filling the same record again doesn't add the members twice.
    m_GroupList.clear();
    for (const Ref<PhysicsParts>& member : _parts.Members()) m_GroupList.push_back(member->GetDeployData());
}

Vec3 DeployParts::EulerAngles(engine::Rotation _rotation) {
    return {_rotation.halfTurnX ? 180 : 0, _rotation.halfTurnY ? 180 : 0, WrapDegrees(_rotation.angle)};
}

void DeployParts::SetTransformParam(Object& _target, bool _isPhysics) const {
    Vec3 position = Position();
    // Position() has no stored depth and gives z as 0, so without this every kind of part would
    // lie in one plane.
    if (_isPhysics) position.z = DepthOf(m_PartsTag);
    const Vec3 angles = Rotation();
    // Only z keeps its exact angle. About x or y, 350 is 10 short of a full turn and counts as
    // none, while 200 is 160 short and counts as a half turn.
    _target.SetLocalTransform({position, {angles.z, IsHalfTurn(angles.x), IsHalfTurn(angles.y)}, Scale()});
}

// The z given here is dropped; a record has no field for it.
void DeployParts::SetPosition(Vec3 _position) {
    Store(m_PosX, _position.x);
    Store(m_PosY, _position.y);
}

void DeployParts::SetRotation(Vec3 _angles) {
    Store(m_RotX, _angles.x);
    Store(m_RotY, _angles.y);
    Store(m_RotZ, _angles.z);
}

void DeployParts::SetScale(Vec3 _scale) {
    Store(m_ScaleX, _scale.x);
    Store(m_ScaleY, _scale.y);
    Store(m_ScaleZ, _scale.z);
}

void DeployParts::SetCenterPoint(Vec3 _anchor) {
    Store(m_CenterPointX, _anchor.x);
    Store(m_CenterPointY, _anchor.y);
}

void DeployParts::Keys(const JsonKeys& key) {
    key.Read("parts_data_version", m_DataVer);
    // The version written is the current constant, whatever version m_DataVer took from the
    // record.
    key.Write("parts_data_version", NOW_DATA_VER);
    key("parts_object_tag", m_PartsTag);
    key("parts_object_name", m_Name);
    key("parts_base_name", m_Uuid);
    key("parts_pos_x", m_PosX);
    key("parts_pos_y", m_PosY);
    key("parts_rot_x", m_RotX);
    key("parts_rot_y", m_RotY);
    key("parts_rot_z", m_RotZ);
    key("parts_scale_x", m_ScaleX);
    key("parts_scale_y", m_ScaleY);
    key("parts_scale_z", m_ScaleZ);
    key("parts_kinematic", m_IsKinematic);
    key("parts_weight", m_Weight);
    key("parts_gravityscale", m_GravityScale);
    key("parts_reversal_x", m_IsReversalX);
    key("parts_reversal_y", m_IsReversalY);
    key("parts_hinge_flag", m_IsHinge);
    key("parts_hinge_anchor_x", m_CenterPointX);
    key("parts_hinge_anchor_y", m_CenterPointY);
    key("parts_group_list", m_GroupList);
    key("parts_text", m_Text);
    key.UnlessNull("parts_hit_action", m_HitAction);
    key.UnlessNull("parts_elastic_cord", m_ElasticCord);
    key.UnlessNull("parts_physics_material", m_PhysicsMaterial);
    // Must follow the line above, since it steps in only when the key was found and still left the
    // material null.
    if (key.Find("parts_physics_material") && m_PhysicsMaterial.is_null()) m_PhysicsMaterial = TopLevelMaterial(key);
    key.UnlessNull("parts_point_effector", m_PointEffecorData);
    key.UnlessNull("parts_area_effector", m_AreaEffectorData);
}

}  // namespace velmor::physics::craft
