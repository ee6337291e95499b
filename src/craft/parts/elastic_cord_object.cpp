/*
 * Joins two end parts by a cord, drawn as a line in the editor and acting as a spring between two
 * bodies. Each end finds the other by its stored name; the end with LinkParant set owns line and
 * spring, while thickness and spring values are written to both. Overlap callbacks collect the
 * parts under a loose end, GetLeadCraftParts picks one, and ConnectCord attaches the end.
 * CheckPossibleElastic should pass before SetSpringJoint2D, which uses the partner and both bodies
 * without testing them.
 */
#include "craft/parts/elastic_cord_object.h"

#include "craft/craft_state_manager.h"
#include "craft/parts/craft_parts.h"
#include "craft/parts/line_material.h"
#include "craft/resource_paths.h"
#include "craft/tags.h"
#include "editor/selection/parts_touch_event.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/line_renderer.h"

namespace velmor::physics::craft {
namespace {

/// A new cord is thinner than a pixel.
constexpr float kGlow = 0.05f;

float WidthOf(int32_t hundredths) { return static_cast<float>(hundredths) / 100; }

}  // namespace

void ElasticCordData::Keys(const JsonKeys& key) {
    key("elastic_link_parant", LinkParant);
    key("elastic_link_object", LinkObjectName);
    key("elastic_shrink_value", ShrinkValue);
    key("elastic_extend_value", ExtendValue);
    key("elastic_line_thick", LineThick);
}

void ElasticCordObject::Init(const Json& _json) {
    m_Parts = object()->Get<PhysicsParts>();
    // Cleared first, so that a null record leaves the defaults and not the values of an earlier
    // Init.
    m_ElasticCordData = {};
    if (!_json.is_null()) m_ElasticCordData.ParseFromJSON(_json);

    const Ref<ElasticCordObject> partner = FindLinkObject();
    // The partner may not be built yet; OnUpdate goes on looking for it.
    if (!partner) return;
    UpdateLinkObject(partner);
    // During undo and redo this installs the cord at once, through SetLineWidth and SetCord,
    // without waiting for an update.
    if (CraftStateManager::PlayMode() == PLAY_MODE::HISTORY) UpDateLineWidth(m_ElasticCordData.LineThick);
}

Ref<ElasticCordObject> ElasticCordObject::FindLinkObject() const {
    const Ref<Object> found = Object::Find(m_ElasticCordData.LinkObjectName);
    // The stored name may lead to this very object or to one already being destroyed, and neither
    // can be the partner.
    return found && found != object() && !found->IsDoomed() ? found->Get<ElasticCordObject>() : nullptr;
}

void ElasticCordObject::SearchLinkObject() {
    m_LinkObject = FindLinkObject();
    // Also clears the installed flag, so SetCord can draw the line again if a partner turns up
    // later.
    if (!m_LinkObject) RemoveLine();
}

// Links one way only: _other receives this end's spring values, and this end records the name
// _other has now. SetCord calls it on the partner to close the link in the other direction.
void ElasticCordObject::UpdateLinkObject(Ref<ElasticCordObject> _other) {
    m_LinkObject = _other;
    _other->UpdateSpring(m_ElasticCordData.ExtendValue, m_ElasticCordData.ShrinkValue);
    m_ElasticCordData.LinkObjectName = _other->object()->Name();
}

void ElasticCordObject::OnUpdate() {
    if (!m_LinkObject) SearchLinkObject();
    if (!m_IsInstalledCord) SetCord();
    PlaceLine();
}

void ElasticCordObject::SetCord() {
    if (!m_ElasticCordData.LinkParant) return;
    // An installed cord only has its width refreshed; the link and the line are left as they are.
    if (m_IsInstalledCord && m_LineRenderer) {
        m_LineRenderer->style.width = WidthOf(m_ElasticCordData.LineThick);
        return;
    }
    if (!m_LinkObject) return;
    m_LinkObject->UpdateLinkObject(this);
    const PLAY_MODE mode = CraftStateManager::PlayMode();
    if (mode == PLAY_MODE::CRAFT || mode == PLAY_MODE::HISTORY) CreateLine();
}

void ElasticCordObject::CreateLine() {
    m_IsInstalledCord = true;
    if (!m_ElasticCordData.LinkParant) return;
    if (!m_LineRenderer) m_LineRenderer = object()->Add<LineRenderer>();
    if (const auto material = Resources::Load<LineMaterial>(define::ResorcesPath::MATERIAL_ELASTIC_CORD))
        m_LineRenderer->SetColor(material->color);
    m_LineRenderer->glow = kGlow;
    m_LineRenderer->worldSpace = true;
    m_LineRenderer->style.width = WidthOf(m_ElasticCordData.LineThick);
    // Gives the line its two points right away, so it does not wait for the next update to be
    // placed.
    PlaceLine();
}

void ElasticCordObject::PlaceLine() {
    if (m_LineRenderer && m_LinkObject)
        m_LineRenderer->points = {object()->Position(), m_LinkObject->object()->Position()};
}

void ElasticCordObject::RemoveLine() {
    // The member is emptied as the line is handed over, so PlaceLine skips it and CreateLine makes
    // a new one.
    Destroy(std::exchange(m_LineRenderer, nullptr));
    m_IsInstalledCord = false;
}

void ElasticCordObject::ShowModel(bool _isView) {
    if (m_Parts->PrefabParts()) m_Parts->PrefabParts()->SetActive(_isView);
}

void ElasticCordObject::SetViewFrame(bool _isView) {
    if (m_IsConnected) return;
    // Either end may be asked, but only the owner has the line, so both are visited. An attached
    // partner keeps its model hidden.
    for (ElasticCordObject* end : {this, m_LinkObject.get()}) {
        if (!end) continue;
        if (end->m_LineRenderer) end->m_LineRenderer->SetEnabled(_isView);
        if (!end->m_IsConnected) end->ShowModel(_isView);
    }
}

void ElasticCordObject::UpdateSpring(int32_t _extend, int32_t _shrink) {
    // Both ends hold the same values, so either can be stored or read. Without a partner only this
    // end is changed.
    for (ElasticCordObject* end : {this, m_LinkObject.get()}) {
        if (!end) continue;
        end->m_ElasticCordData.ExtendValue = _extend;
        end->m_ElasticCordData.ShrinkValue = _shrink;
    }
}

void ElasticCordObject::UpDateLineWidth(float _delta) {
    const float width = std::clamp(WidthOf(m_ElasticCordData.LineThick) + _delta, 0.01f, 1.0f);
    SetLineWidth(width, static_cast<int32_t>(std::floor(width * 100)));
}

void ElasticCordObject::UpDateLineWidth(int32_t _hundredths) { SetLineWidth(WidthOf(_hundredths), _hundredths); }

void ElasticCordObject::SetLineWidth(float _width, int32_t _hundredths) {
    for (ElasticCordObject* end : {this, m_LinkObject.get()}) {
        if (!end) continue;
        // SetCord draws with the old LineThick, so the new width is put on the line after it.
        if (!end->m_IsInstalledCord) end->SetCord();
        if (end->m_LineRenderer) end->m_LineRenderer->style.width = _width;
        end->m_ElasticCordData.LineThick = _hundredths;
    }
}

Ref<CraftParts> ElasticCordObject::CandidateOf(const Collider& _collider) const {
    const PLAY_MODE mode = CraftStateManager::PlayMode();
    // An attached end takes no further candidates, and neither does any end in a play or during
    // undo and redo.
    if (m_IsConnected || mode == PLAY_MODE::PHYSICS || mode == PLAY_MODE::HISTORY) return {};
    const Ref<CraftParts> part = PartsTouchEvent::PartOf(_collider);
    return part && part->object()->Tag() != define::Tag::TAG_ELASTIC_CODE ? part : nullptr;
}

void ElasticCordObject::OnOverlapStay(Collider& other) {
    const Ref<CraftParts> part = CandidateOf(other);
    if (!part) return;
    // Overlapping is not enough: the end's own position must lie inside the collider. A part can
    // thus leave the list while the two still touch. As this callback repeats, the count keeps a
    // part from being listed twice.
    if (!other.Contains(object()->Position()))
        std::erase(*m_HitList, part);
    else if (std::ranges::count(*m_HitList, part) == 0)
        m_HitList->push_back(part);
}

void ElasticCordObject::OnOverlapExit(Collider& other) {
    if (const Ref<CraftParts> part = CandidateOf(other)) std::erase(*m_HitList, part);
}

// New parts are added at the back of the list, so of those still under the end, the one listed
// longest wins.
Ref<CraftParts> ElasticCordObject::GetLeadCraftParts() const {
    // The list is not kept up during undo, which may have moved either away or put the part into a group.
    for (const Ref<CraftParts>& part : *m_HitList)
        if (part && part->SelectCollider()->IsLive() && part->SelectCollider()->Contains(object()->Position()))
            return part;
    return {};
}

// _parts is the part attached to, m_Parts the end's own. While attached, the end is neither
// touchable nor visible, and m_IsConnected keeps CandidateOf from filling the cleared list again.
void ElasticCordObject::ConnectCord(Ref<PhysicsParts> _parts) {
    _parts->ConnectCord(m_Parts);
    m_HitList->clear();
    if (const Ref<CraftParts> editorPart = m_Parts.As<CraftParts>()) editorPart->UseSelectCollider(false, false);
    ShowModel(false);
    m_IsConnected = true;
}

// Undoes the end's side only. Taking it out of the other part's members is done by
// CraftParts::Detach, which calls this last.
void ElasticCordObject::DisconnectCord() {
    if (const Ref<CraftParts> editorPart = m_Parts.As<CraftParts>()) editorPart->UseSelectCollider(true, true);
    ShowModel(true);
    m_IsConnected = false;
}

bool ElasticCordObject::CanAct() const {
    // Both ends must be attached, and to different bodies; two members of one fixed group share a
    // body, and a spring there would have nothing to pull.
    return m_IsConnected && m_LinkObject && m_LinkObject->m_IsConnected &&
           RigidBody::AtOrAbove(object()) != RigidBody::AtOrAbove(m_LinkObject->object());
}

bool ElasticCordObject::CheckPossibleElastic() {
    const bool canAct = CanAct();
    // After a false result this end's object has been handed to Destroy, so the caller must not go
    // on using it.
    if (!canAct) InvalidElastic();
    return canAct;
}

void ElasticCordObject::InvalidElastic() {
    Destroy(m_SpringJoint2D);
    Destroy(object());
}

void ElasticCordObject::SetSpringJoint2D() {
    if (!m_ElasticCordData.LinkParant) return;
    // The joint is added to the body's object, which may be a group above the end, not to the end
    // itself.
    if (!m_SpringJoint2D) m_SpringJoint2D = RigidBody::AtOrAbove(object())->object()->Add<SpringJoint>();

    // Its anchors stay at the two bodies' origins, wherever the ends are attached.
    SpringJoint& spring = *m_SpringJoint2D;
    spring.SetConnectedBody(RigidBody::AtOrAbove(m_LinkObject->object()));
    const float distance = spring.Distance();
    // ShrinkValue is a percentage taken off the distance: a distance of 4 with a value of 25
    // becomes 3.
    spring.SetDistance(distance + distance * (static_cast<float>(m_ElasticCordData.ShrinkValue) / -100));
    spring.SetDampingRatio(0);
    spring.SetBodiesCollide(true);
    RenewalExtend();
}

void ElasticCordObject::RenewalExtend() {
    // Either end may be asked, but the joint is kept by the one with LinkParant set.
    const ElasticCordObject* owner = m_ElasticCordData.LinkParant ? this : m_LinkObject.get();
    if (!owner || !owner->m_SpringJoint2D || !owner->m_SpringJoint2D->ConnectedBody()) return;
    SpringJoint& spring = *owner->m_SpringJoint2D;
    spring.SetFrequency(owner->GetFrequemcy(*spring.object()->Get<PhysicsParts>(),
                                            *spring.ConnectedBody()->object()->Get<PhysicsParts>()));
}

float ElasticCordObject::GetFrequemcy(const PhysicsParts& _first, const PhysicsParts& _second) const {
    // A larger ExtendValue gives a softer spring: 0 yields 6, and 100 yields 1.
    const float base = static_cast<float>(m_ElasticCordData.ExtendValue) / -20 + 6;
    const bool firstIsFixed = _first.PartsRigidbody()->IsKinematic();
    if (firstIsFixed == _second.PartsRigidbody()->IsKinematic() && _first.ElasticCord() && _second.ElasticCord())
        return base;
    // If the first body is kinematic the second one's weight counts, otherwise the first one's.
    const float weight = (firstIsFixed ? _second : _first).Weight();
    // Heavier bodies get a lower frequency: with a base of 6, weight 21 gives 6 and weight 61
    // gives 3. From 101 upwards the product is zero or negative, and the lower limit of 0.3
    // applies.
    return std::clamp(base * ((101 - weight) / 80), 0.3f, 6.0f);
}

}  // namespace velmor::physics::craft
