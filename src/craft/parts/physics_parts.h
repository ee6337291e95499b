#pragma once

#include <optional>

#include "craft/parts/physics_material_data.h"
#include "craft/records/deploy_parts.h"

namespace engine {
class RigidBody;
class TextRenderer;
}  // namespace engine

namespace velmor::physics::craft {

class AreaEffectorObject;
class ElasticCordObject;
class HitActionObject;
class PointEffectorObject;

struct CraftRigidbodyUtil {
    /// The one way to switch a body between fixed and moving; it also stops the body.
    static void SetIsKinematic(RigidBody& _body, bool _isKinematic);
};

/// A placed part or group. Its object holds the body; below it are the model, and the members of a group or the cord
/// ends attached to it. The physical values only reach the body through SetRigidBodyParam; until then it is fixed.
class PhysicsParts : public Component {
public:
    /// Parts and lines beyond this are removed in play, once nobody sees them.
    static constexpr Rect kField{{-25, -50}, {25, 50}};

    /// The part type; empty for a group.
    const std::string& Uuid() const { return m_Uuid; }
    void SetUuid(std::string _uuid) { m_Uuid = std::move(_uuid); }
    bool IsKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool _isKinematic) { m_IsKinematic = _isKinematic; }
    float Weight() const { return m_Weight; }
    void SetWeight(float _weight) { m_Weight = _weight; }
    float GravityScale() const { return m_GravityScale; }
    void SetGravityScale(float _scale) { m_GravityScale = _scale; }
    bool IsReversalX() const { return m_IsReversalX; }
    bool IsReversalY() const { return m_IsReversalY; }
    bool IsHinge() const { return m_IsHinge; }
    void SetIsHinge(bool _isHinge) { m_IsHinge = _isHinge; }
    /// In the part's own space, before mirroring.
    Vec2 HingeAnchor() const { return m_HingeAnchor; }
    void SetHingeAnchor(Vec2 _anchor) { m_HingeAnchor = _anchor; }
    /// Empty, and not settable, unless it is a text part.
    std::string TextMessage() const;
    void SetTextMessage(const std::string& _text);

    /// The model; none for a group.
    Ref<Object> PrefabParts() const { return m_PrefabParts; }
    Ref<RigidBody> PartsRigidbody() const { return m_PartsRigidbody; }
    /// A group's members, or the cord ends attached to this part. Some may be gone.
    std::vector<Ref<Object>>& GroupList() { return m_GroupList; }
    /// Those of them that still exist and are a T.
    template <class T = PhysicsParts>
    std::vector<Ref<T>> Members() const {
        std::vector<Ref<T>> members;
        for (const Ref<Object>& member : m_GroupList)
            if (member && member->Get<T>()) members.push_back(member->Get<T>());
        return members;
    }

    /// Each is none unless the part has one.
    Ref<HitActionObject> HitAction() const { return m_HitAction; }
    Ref<ElasticCordObject> ElasticCord() const { return m_ElasticCord; }
    /// The other end of its cord.
    Ref<ElasticCordObject> CordPartner() const;
    Ref<PointEffectorObject> PointEffector() const { return m_PointEffectorObject; }
    Ref<AreaEffectorObject> AreaEffector() const { return m_AreaEffectorObject; }
    /// After changing these values, call SetColliderParams.
    std::optional<PhysicsMaterialData>& PhysicsMaterialInfo() { return m_PhysicsMaterialInfo; }
    const std::optional<PhysicsMaterialData>& PhysicsMaterialInfo() const { return m_PhysicsMaterialInfo; }
    /// It has a touch reaction that is armed.
    bool HitActionUse() const;
    /// It has a touch reaction that is a blast, armed or not.
    bool IsExplode() const;

    /// Takes the model, and the record's tag and plain values.
    void Settings(Ref<Object> _model, const std::shared_ptr<DeployParts>& _record);
    void TextInit(const std::string& _text);
    /// These take a sub-record, and throw JsonError for a malformed one. Null removes a touch reaction, and leaves
    /// each of the others as it is.
    void SetHitAction(const Json& _json);
    void SetElasticCord(const Json& _json, bool _isViewFrame);
    void SetPointEffectorPatams(const Json& _json);
    void SetAreaEffectorPatams(const Json& _json);
    void SetPhysicsMaterial(const Json& _json);
    /// Gives every collider of the part's body the part's surface.
    void SetColliderParams();

    /// Colours the model by the tag, unless an armed touch reaction has coloured it.
    void ChangeColor();
    /// Shows or hides a goal range.
    virtual void UseClearRange(bool _isUse);
    /// Mirrors the model about the x and the y axis.
    virtual bool UpdateReversal(bool _x, bool _y);

    void AddRigidbody();
    void RemoveRigidbody();
    void SetRigidBodyParam();
    /// Pins a hinged part to a new fixed object beside it.
    void AddHingeAxis();
    /// Makes it a group whose members, at every depth, share its body.
    void InitPhysicsGroup();
    void ConnectCord(Ref<PhysicsParts> _cordEnd);

    std::shared_ptr<DeployParts> GetDeployData() const;
    /// Its own record; for a temporary group, those of its members as if they stood alone.
    DeployParts::List GetDeployDataList() const;
    /// The same, and after it the record of the other end of its cord.
    DeployParts::List GetDeployDataWithPartner() const;
    /// Its record as if it stood alone, given the rotation and scale of its group.
    std::shared_ptr<DeployParts> GetDeployDataGlobal(Vec3 _rotation, Vec3 _scale) const;

    void OnCreate() override { AddRigidbody(); }
    void OnUpdate() override { CheckFallLimit(); }

protected:
    bool HasTag(std::string_view _tag) const { return object()->Tag() == _tag; }
    void TakeValues(const std::shared_ptr<DeployParts>& _record);

    std::vector<Ref<Object>> m_GroupList;
    Ref<TextRenderer> m_Text;

private:
    void AdoptMembers();
    void CheckFallLimit();
    bool IsFieldOut() const { return !kField.Contains(object()->Position()); }
    bool IsLost() const;

    std::string m_Uuid;
    bool m_IsKinematic = true;
    float m_Weight = 1, m_GravityScale = 1;
    Ref<Object> m_PrefabParts;
    /// Before any touch reaction has coloured it.
    Color m_ModelColor;
    bool m_IsReversalX = false, m_IsReversalY = false, m_IsHinge = false;
    Vec2 m_HingeAnchor{0};
    Ref<HitActionObject> m_HitAction;
    Ref<ElasticCordObject> m_ElasticCord;
    std::optional<PhysicsMaterialData> m_PhysicsMaterialInfo;
    Ref<PointEffectorObject> m_PointEffectorObject;
    Ref<AreaEffectorObject> m_AreaEffectorObject;
    Ref<RigidBody> m_PartsRigidbody;
    /// The record it was last set from; its next record keeps the numbers of this one that still hold.
    std::shared_ptr<const DeployParts> m_Source;
};

}  // namespace velmor::physics::craft
