/*
 * Builds a placed part from its record, prepares its body for play and turns it back into records.
 * Settings comes first, because the later setters look at the tag and the model that it stores.
 * The physical values wait in the fields until SetRigidBodyParam hands them to the body, and
 * AddHingeAxis then pins the part if it is hinged. Groups and attached cord ends share
 * m_GroupList, whose members give up their own bodies to the part that holds them.
 */
#include "craft/parts/physics_parts.h"

#include "craft/craft_state_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/parts/area_effector_object.h"
#include "craft/parts/elastic_cord_object.h"
#include "craft/parts/point_effector_object.h"
#include "craft/play/hit_action_object.h"
#include "craft/resource_paths.h"
#include "craft/tags.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace velmor::physics::craft {

using define::Tag;

void CraftRigidbodyUtil::SetIsKinematic(RigidBody& _body, bool _isKinematic) {
    _body.SetVelocity({0, 0});
    _body.SetAngularVelocity(0);
    _body.SetKinematic(_isKinematic);
}

std::string PhysicsParts::TextMessage() const { return m_Text ? m_Text->text : ""; }

// Has an effect only after TextInit has found the text renderer.
void PhysicsParts::SetTextMessage(const std::string& _text) {
    if (!m_Text) return;
    m_Text->text = _text;
    m_Text->style.font = Resources::Load<Font>(define::ResorcesPath::TEXT_OBJECT_FONT);
}

Ref<ElasticCordObject> PhysicsParts::CordPartner() const {
    return m_ElasticCord ? m_ElasticCord->LinkObject() : nullptr;
}

bool PhysicsParts::HitActionUse() const { return m_HitAction && m_HitAction->IsUse(); }

bool PhysicsParts::IsExplode() const {
    return m_HitAction && m_HitAction->HitActionType() == define::HIT_ACTION_TYPE::EXPLOSION;
}

void PhysicsParts::Settings(Ref<Object> _model, const std::shared_ptr<DeployParts>& _record) {
    m_PrefabParts = _model;
    // The colour is read here, before ChangeColor or a touch reaction can alter it; ChangeColor
    // later restores it for some tags.
    if (const Ref<SpriteRenderer> sprite = _model ? _model->Get<SpriteRenderer>() : nullptr)
        m_ModelColor = sprite->color;
    m_Uuid = _record->Uuid();
    // The model has to be stored by now, since TakeValues mirrors it through UpdateReversal.
    TakeValues(_record);
}

void PhysicsParts::TakeValues(const std::shared_ptr<DeployParts>& _record) {
    m_Source = _record;
    m_IsKinematic = _record->IsKinematic();
    m_Weight = _record->Weight();
    m_GravityScale = _record->GravityScale();
    UpdateReversal(_record->IsReversalX(), _record->IsReversalY());
    m_IsHinge = _record->IsHinge();
    m_HingeAnchor = _record->CenterPoint();
    object()->SetTag(_record->PartsTag());
}

void PhysicsParts::TextInit(const std::string& _text) {
    if (!HasTag(Tag::TAG_TEXT_OBJECT) || !m_PrefabParts) return;
    m_Text = m_PrefabParts->GetInChildren<TextRenderer>();
    SetTextMessage(_text);
    if (const Ref<Collider> collider = m_Text ? m_Text->object()->Get<Collider>() : nullptr)
        collider->SetEnabled(false);
}

void PhysicsParts::SetHitAction(const Json& _json) {
    if (_json.is_null()) {
        // The field is emptied first, so that HitActionUse is false by the time ChangeColor runs;
        // otherwise an armed reaction would keep its colour.
        const Ref<HitActionObject> removed = std::exchange(m_HitAction, nullptr);
        Destroy(removed);
        // A group's reaction has coloured its members.
        return removed ? removed->ReturnColorGroup() : ChangeColor();
    }
    if (!m_HitAction) m_HitAction = object()->Add<HitActionObject>();
    m_HitAction->Init(_json);
}

void PhysicsParts::SetElasticCord(const Json& _json, bool _isViewFrame) {
    if (_json.is_null()) return;
    if (!m_ElasticCord) m_ElasticCord = object()->Add<ElasticCordObject>();
    m_ElasticCord->Init(_json);
    // The model marks a free end, so it stays hidden once the end is attached to a part, whatever
    // the caller asks for.
    if (m_PrefabParts) m_PrefabParts->SetActive(_isViewFrame && !m_ElasticCord->IsConnected());
}

void PhysicsParts::SetPointEffectorPatams(const Json& _json) {
    if (_json.is_null()) return;
    if (!m_PointEffectorObject) m_PointEffectorObject = object()->Add<PointEffectorObject>();
    m_PointEffectorObject->Init(_json);
}

void PhysicsParts::SetAreaEffectorPatams(const Json& _json) {
    if (_json.is_null()) return;
    if (!m_AreaEffectorObject) m_AreaEffectorObject = object()->Add<AreaEffectorObject>();
    m_AreaEffectorObject->Init(_json);
}

void PhysicsParts::SetPhysicsMaterial(const Json& _json) {
    // Null still creates the default surface, which is then applied like one that was read.
    if (!m_PhysicsMaterialInfo) m_PhysicsMaterialInfo.emplace();
    if (!_json.is_null()) m_PhysicsMaterialInfo->ParseFromJSON(_json);
    SetColliderParams();
}

void PhysicsParts::SetColliderParams() {
    // A group member has lost its body, so its call ends here. The call on the part that holds the
    // body reaches the colliders of everything below it.
    if (!m_PartsRigidbody || !m_PhysicsMaterialInfo) return;
    PhysicsMaterial material = PartsManager::CreatePhysicsMaterial();
    material.bounciness = m_PhysicsMaterialInfo->Bounciness;
    material.friction = m_PhysicsMaterialInfo->Friction;
    for (const Ref<Collider>& collider : object()->GetAllInChildren<Collider>()) collider->SetMaterial(material);
}

void PhysicsParts::ChangeColor() {
    const Ref<SpriteRenderer> sprite = m_PrefabParts ? m_PrefabParts->Get<SpriteRenderer>() : nullptr;
    // An armed reaction owns the colour. A group has no model and also leaves here.
    if (HitActionUse() || !sprite) return;
    if (HasTag(Tag::TAG_CLEAR_TARGET)) sprite->color = {1, 0, 1, 1};
    if (HasTag(Tag::TAG_PARTS)) sprite->color = {1, 1, 1, 1};
    if (HasTag(Tag::TAG_CLEAR_RANGE) || HasTag(Tag::TAG_NOT_DRAW)) sprite->color = m_ModelColor;
    if (HasTag(Tag::TAG_CLEAR_RANGE)) UseClearRange(true);
}

void PhysicsParts::UseClearRange(bool _isUse) {
    if (HasTag(Tag::TAG_CLEAR_RANGE) && m_PrefabParts) m_PrefabParts->SetActive(_isUse);
}

bool PhysicsParts::UpdateReversal(bool _x, bool _y) {
    m_IsReversalX = _x;
    m_IsReversalY = _y;
    if (!m_PrefabParts) return true;
    if (m_Text) m_PrefabParts->SetLocalPosition({0, 0, 0});
    // Only the model is turned, so the part's own rotation, which goes into its record, is not
    // affected. Both flags may be set at once.
    m_PrefabParts->SetLocalRotation({.halfTurnX = _x, .halfTurnY = _y});
    return true;
}

void PhysicsParts::AddRigidbody() {
    if (m_PartsRigidbody) return;
    m_PartsRigidbody = object()->GetOrAdd<RigidBody>();
    // The body is held still while the part is being set up; SetRigidBodyParam decides later
    // whether it may move.
    CraftRigidbodyUtil::SetIsKinematic(*m_PartsRigidbody, true);
}

void PhysicsParts::RemoveRigidbody() { Destroy(std::exchange(m_PartsRigidbody, nullptr)); }

void PhysicsParts::SetRigidBodyParam() {
    if (!m_PartsRigidbody) return;
    // A hinge overrides the fixed setting, since a fixed body could not swing: with m_IsKinematic
    // and m_IsHinge both true, the body is made to move.
    CraftRigidbodyUtil::SetIsKinematic(*m_PartsRigidbody, m_IsKinematic && !m_IsHinge);
    m_PartsRigidbody->SetMass(m_Weight);
    m_PartsRigidbody->SetGravityScale(m_GravityScale);
    if (HasTag(Tag::TAG_GROUP)) InitPhysicsGroup();
}

void PhysicsParts::AddHingeAxis() {
    if (!m_PartsRigidbody || !m_IsHinge) return;
    // The axis gets the part's parent, not the part itself, so the same local position puts it in
    // the same place and it does not swing along.
    const Ref<Object> axis = Object::Create(object()->Name() + "_Axis", object()->Parent());
    axis->SetLocalPosition(object()->LocalPosition());
    const Ref<RigidBody> axisBody = axis->Add<RigidBody>();
    CraftRigidbodyUtil::SetIsKinematic(*axisBody, true);

    // The anchor is a point of the shape, so it is mirrored with the model, as the editor's hinge mark is.
    const Affine mirror = m_PrefabParts ? Transform{.rotation = m_PrefabParts->LocalRotation()}.Matrix() : Affine();
    const Ref<HingeJoint> joint = object()->Add<HingeJoint>();
    // For example, an anchor at (0.5, 0) on a model mirrored about the y axis is pinned at (-0.5,
    // 0).
    joint->SetAnchor(mirror.Point(m_HingeAnchor));
    joint->SetConnectedBody(axisBody);
    CraftRigidbodyUtil::SetIsKinematic(*m_PartsRigidbody, false);
}

void PhysicsParts::AdoptMembers() {
    for (const Ref<PhysicsParts>& member : Members()) {
        // One that lies deeper is below the pivot of a gimmick that resizes this part.
        if (!member->object()->IsWithin(*object())) member->object()->SetParent(object());
        // Without a body of its own, the member moves with the body of this part.
        member->RemoveRigidbody();
    }
}

void PhysicsParts::InitPhysicsGroup() {
    object()->SetTag(Tag::TAG_GROUP);
    AdoptMembers();
    // An inner group has just lost its body to this one. Going down into it takes the bodies of
    // its members as well, so that one body is left for the whole tree.
    for (const Ref<PhysicsParts>& member : Members())
        if (member->HasTag(Tag::TAG_GROUP)) member->InitPhysicsGroup();
}

void PhysicsParts::ConnectCord(Ref<PhysicsParts> _cordEnd) {
    if (!_cordEnd->HasTag(Tag::TAG_ELASTIC_CODE)) return;
    m_GroupList.push_back(_cordEnd->object());
    AdoptMembers();
}

std::shared_ptr<DeployParts> PhysicsParts::GetDeployData() const {
    // SetParam writes into a copy, so the source record stays as it was read.
    auto record = m_Source ? std::make_shared<DeployParts>(*m_Source) : std::make_shared<DeployParts>();
    record->SetParam(*this);
    return record;
}

DeployParts::List PhysicsParts::GetDeployDataList() const {
    // A temporary group has no record of its own. Any other part, a lasting group included, gives
    // exactly one.
    if (!HasTag(Tag::TAG_GROUP_TEMP)) return {GetDeployData()};
    DeployParts::List records;
    const Vec3 rotation = DeployParts::EulerAngles(object()->LocalRotation());
    for (const Ref<PhysicsParts>& member : Members())
        records.push_back(member->GetDeployDataGlobal(rotation, object()->LocalScale()));
    return records;
}

DeployParts::List PhysicsParts::GetDeployDataWithPartner() const {
    DeployParts::List records = GetDeployDataList();
    if (CordPartner()) records.push_back(CordPartner()->Parts()->GetDeployData());
    return records;
}

std::shared_ptr<DeployParts> PhysicsParts::GetDeployDataGlobal(Vec3 _rotation, Vec3 _scale) const {
    auto record = GetDeployData();
    // An uneven scale stretches a turned member along the group's axes, not its own: record what ungrouping leaves.
    const Transform& local = object()->LocalTransform();
    record->SetScale(Transform{.scale = _scale}.WorldScaleOf(local.scale, local.rotation.angle));
    record->SetPosition(object()->Position());
    // The angles are added axis by axis: a member at 30 in a group at 45 is recorded at 75.
    record->SetRotation(DeployParts::EulerAngles(local.rotation) + _rotation);
    return record;
}

void PhysicsParts::CheckFallLimit() {
    if (CraftStateManager::PlayMode() != PLAY_MODE::PHYSICS) return;
    // An object with a cord end below it is kept, since destroying it would take the end away
    // while the other end may still be in use.
    if (IsLost() && !object()->GetInChildren<ElasticCordObject>()) Destroy(object());
}

// The order of the tests matters: a group has no model, so it must be handled before a missing
// model counts as lost. A group is lost once all its members are gone, which is also true of an
// empty list. Other parts must be both outside kField, for instance at x = 30, and out of sight. A
// goal target with a model is never lost, nor is a model without a sprite renderer.
bool PhysicsParts::IsLost() const {
    if (HasTag(Tag::TAG_TEXT_OBJECT)) return IsFieldOut() && m_Text && !m_Text->IsVisible();
    if (HasTag(Tag::TAG_GROUP))
        return std::ranges::none_of(m_GroupList, [](const Ref<Object>& member) { return bool(member); });
    if (!m_PrefabParts) return true;
    if (!IsFieldOut() || HasTag(Tag::TAG_CLEAR_TARGET)) return false;
    const Ref<SpriteRenderer> sprite = m_PrefabParts->Get<SpriteRenderer>();
    return sprite && !sprite->IsVisible();
}

}  // namespace velmor::physics::craft
