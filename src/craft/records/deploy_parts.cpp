#include "craft/records/deploy_parts.h"

#include <algorithm>
#include <cmath>

#include "craft/tags.h"

namespace velmor::physics::craft {
namespace {

float DepthOf(std::string_view tag) {
    if (tag == define::Tag::TAG_AREA_EFFECTER) return 9;
    if (tag == define::Tag::TAG_POINT_EFFECTER) return 7;
    if (tag == define::Tag::TAG_NOT_DRAW) return 5;
    if (tag == define::Tag::TAG_CLEAR_RANGE) return 3;
    if (tag == define::Tag::TAG_TEXT_OBJECT) return -1;
    return 0;
}

/// Parts stay in the plane, so a turn about x or y counts as none or a half turn, whichever is nearer.
bool IsHalfTurn(float degrees) { return std::abs(std::remainder(degrees, 360.0f)) > 90; }

/// Older records hold their material in two keys of their own. Null when this one has neither.
Json TopLevelMaterial(const JsonKeys& key) {
    Json material;
    if (const Json* value = key.Find("parts_bounsiness")) material["parts_bounciness"] = *value;
    if (const Json* value = key.Find("parts_friction")) material["parts_friction"] = *value;
    return material;
}

}  // namespace

int32_t DeployParts::ConvertFloatToInt(float _value) {
    if (std::isnan(_value)) return 0;
    return static_cast<int32_t>(std::clamp<double>(std::floor(_value * 1000.0f), INT32_MIN, INT32_MAX));
}

void DeployParts::SetTransformParam(Object& _target, bool _isPhysics) const {
    Vec3 position = Position();
    if (_isPhysics) position.z = DepthOf(m_PartsTag);
    const Vec3 angles = Rotation();
    _target.SetLocalTransform({position, {angles.z, IsHalfTurn(angles.x), IsHalfTurn(angles.y)}, Scale()});
}

void DeployParts::SetPosition(Vec3 _position) {
    m_PosX = ConvertFloatToInt(_position.x);
    m_PosY = ConvertFloatToInt(_position.y);
}

void DeployParts::SetRotation(Vec3 _angles) {
    m_RotX = ConvertFloatToInt(_angles.x);
    m_RotY = ConvertFloatToInt(_angles.y);
    m_RotZ = ConvertFloatToInt(_angles.z);
}

void DeployParts::SetScale(Vec3 _scale) {
    m_ScaleX = ConvertFloatToInt(_scale.x);
    m_ScaleY = ConvertFloatToInt(_scale.y);
    m_ScaleZ = ConvertFloatToInt(_scale.z);
}

void DeployParts::SetCenterPoint(Vec3 _anchor) {
    m_CenterPointX = ConvertFloatToInt(_anchor.x);
    m_CenterPointY = ConvertFloatToInt(_anchor.y);
}

void DeployParts::Keys(const JsonKeys& key) {
    key.Read("parts_data_version", m_DataVer);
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
    if (key.Find("parts_physics_material") && m_PhysicsMaterial.is_null()) m_PhysicsMaterial = TopLevelMaterial(key);
    key.UnlessNull("parts_point_effector", m_PointEffecorData);
    key.UnlessNull("parts_area_effector", m_AreaEffectorData);
}

}  // namespace velmor::physics::craft
