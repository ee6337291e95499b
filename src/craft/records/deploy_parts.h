#pragma once

#include "engine/io/json_record.h"
#include "engine/prelude.h"

namespace velmor::physics::craft {

class PhysicsParts;

/// The save record of one placed part or group. The craft document and undo entries share records.
///
/// Real values are held as whole thousandths, so a record never changes by being written and read again. The five
/// sub-records are JSON objects that only their owners look into; null stands for an absent one.
class DeployParts : public JsonRecord<DeployParts> {
public:
    static constexpr int32_t NOW_DATA_VER = 1;

    /// Thousandths, rounded down. What does not fit becomes the nearest that does, and not-a-number 0.
    static int32_t ConvertFloatToInt(float _value);
    static float ConvertIntToFloat(int32_t _value) { return static_cast<float>(_value) / 1000.0f; }

    /// The three angles that a record holds for a rotation, each in [0, 360).
    static Vec3 EulerAngles(engine::Rotation _rotation);
    /// How far back a kind of part lies in play and in thumbnails.
    static float DepthOf(std::string_view _tag);

    /// Takes every value, sub-record and member from a live part.
    void SetParam(const PhysicsParts& _parts);
    /// Gives the object the record's local transform; with `_isPhysics` also the depth of its kind of part.
    void SetTransformParam(Object& _target, bool _isPhysics) const;

    const std::string& PartsTag() const { return m_PartsTag; }
    void SetPartsTag(std::string _tag) { m_PartsTag = std::move(_tag); }
    /// Unique in a craft: undo entries and cords find parts by it.
    const std::string& ObjectName() const { return m_Name; }
    void SetObjectName(std::string _name) { m_Name = std::move(_name); }
    /// The part's type in the catalogue; empty for a group.
    const std::string& Uuid() const { return m_Uuid; }
    void SetUuid(std::string _uuid) { m_Uuid = std::move(_uuid); }

    Vec3 Position() const { return Real(m_PosX, m_PosY, 0); }
    void SetPosition(Vec3 _position);
    /// Degrees about x, y and z.
    Vec3 Rotation() const { return Real(m_RotX, m_RotY, m_RotZ); }
    void SetRotation(Vec3 _angles);
    Vec3 Scale() const { return Real(m_ScaleX, m_ScaleY, m_ScaleZ); }
    void SetScale(Vec3 _scale);

    bool IsKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool _isKinematic) { m_IsKinematic = _isKinematic; }
    float Weight() const { return ConvertIntToFloat(m_Weight); }
    void SetWeight(float _weight) { Store(m_Weight, _weight); }
    float GravityScale() const { return ConvertIntToFloat(m_GravityScale); }
    void SetGravityScale(float _scale) { Store(m_GravityScale, _scale); }
    bool IsReversalX() const { return m_IsReversalX; }
    void SetIsReversalX(bool _isReversal) { m_IsReversalX = _isReversal; }
    bool IsReversalY() const { return m_IsReversalY; }
    void SetIsReversalY(bool _isReversal) { m_IsReversalY = _isReversal; }
    bool IsHinge() const { return m_IsHinge; }
    void SetIsHinge(bool _isHinge) { m_IsHinge = _isHinge; }
    /// The hinge's anchor, in the part's own space.
    Vec3 CenterPoint() const { return Real(m_CenterPointX, m_CenterPointY, 0); }
    void SetCenterPoint(Vec3 _anchor);

    /// The members of a group, or the cord ends attached to a part; their transforms are relative to this one.
    const List& GroupList() const { return m_GroupList; }
    void SetGroupList(List _members) { m_GroupList = std::move(_members); }
    const std::string& TextMessage() const { return m_Text; }
    void SetTextMessage(std::string _text) { m_Text = std::move(_text); }

    const Json& HitAction() const { return m_HitAction; }
    void SetHitAction(Json _record) { m_HitAction = std::move(_record); }
    const Json& ElasticCord() const { return m_ElasticCord; }
    void SetElasticCord(Json _record) { m_ElasticCord = std::move(_record); }
    const Json& PhysicsMaterialInfo() const { return m_PhysicsMaterial; }
    void SetPhysicsMaterialInfo(Json _record) { m_PhysicsMaterial = std::move(_record); }
    const Json& PointEffectorData() const { return m_PointEffecorData; }
    void SetPointEffectorData(Json _record) { m_PointEffecorData = std::move(_record); }
    const Json& AreaEffectorData() const { return m_AreaEffectorData; }
    void SetAreaEffectorData(Json _record) { m_AreaEffectorData = std::move(_record); }

private:
    friend JsonRecord;
    void Keys(const JsonKeys& key);

    /// Leaves a field that already reads as the value alone: rounding it down again could cost a thousandth each time
    /// a craft is rebuilt and saved.
    static void Store(int32_t& field, float value) {
        if (ConvertIntToFloat(field) != value) field = ConvertFloatToInt(value);
    }
    static Vec3 Real(int32_t x, int32_t y, int32_t z) {
        return {ConvertIntToFloat(x), ConvertIntToFloat(y), ConvertIntToFloat(z)};
    }

    int32_t m_DataVer = 0;
    std::string m_PartsTag, m_Name, m_Uuid;
    int32_t m_PosX = 0, m_PosY = 0;
    int32_t m_RotX = 0, m_RotY = 0, m_RotZ = 0;
    int32_t m_ScaleX = 1000, m_ScaleY = 1000, m_ScaleZ = 1000;
    bool m_IsKinematic = false;
    int32_t m_Weight = 1000, m_GravityScale = 1000;
    bool m_IsReversalX = false, m_IsReversalY = false, m_IsHinge = false;
    int32_t m_CenterPointX = 0, m_CenterPointY = 0;
    List m_GroupList;
    std::string m_Text;
    Json m_HitAction, m_ElasticCord, m_PhysicsMaterial, m_PointEffecorData, m_AreaEffectorData;
};

}  // namespace velmor::physics::craft
