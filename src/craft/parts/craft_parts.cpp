/*
 * Gives a part its selection frame and touch trigger and keeps both in step with its size,
 * rotation and scale. The CraftDataInit calls and the later refits go through FitFrame, which sets
 * the frame's corners and then shapes the trigger from them. Selecting recolours the frame, and
 * releasing a temporary group also frees its members and destroys it.
 */
#include "craft/parts/craft_parts.h"

#include "craft/manager/parts_manager.h"
#include "craft/parts/elastic_cord_object.h"
#include "craft/tags.h"
#include "editor/selection/line_frame.h"
#include "editor/selection/parts_touch_event.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

using namespace velmor::physics::craft;
using define::Tag;

Ref<Object> CraftParts::CreateChild(std::string _name, Ref<Object> _parent) {
    const Ref<Object> child = Object::Create(std::move(_name), _parent);
    child->SetLayer(define::Layer::QUESTION_LAYER);
    return child;
}

void CraftParts::CraftDataInit(const std::shared_ptr<Sprite>& _sprite, Vec3 _scale) {
    if (_sprite) FitFrame(_sprite->Bounds().Center(), _sprite->Size() * Vec2(_scale));
    SetHingeAxis(IsHinge());
    // Only a part directly under the parts root gets a body; one nested in a group loses its own.
    if (object()->Parent() == PartsManager::GetTransform())
        AddRigidbody();
    else
        RemoveRigidbody();
}

void CraftParts::CraftDataInit(const Rect& _bounds) {
    FitFrame({0, 0}, _bounds.Size());
    SetHingeAxis(IsHinge());
    AddRigidbody();
}

void CraftParts::CraftDataInit(Ref<Collider> _collider) {
    if (_collider) FitFrame({0, 0}, _collider->Bounds().Size());
    AddRigidbody();
}

void CraftParts::UpDateFrameToBounds() {
    if (m_Text) FitFrame({0, 0}, m_Text->LocalBounds().Size());
}

void CraftParts::UpdateFrameToSprite() {
    const Ref<SpriteRenderer> renderer = PrefabParts() ? PrefabParts()->Get<SpriteRenderer>() : nullptr;
    // Text parts are left out because UpDateFrameToBounds measures their text instead.
    if (!m_Text && renderer && renderer->sprite)
        FitFrame(renderer->sprite->Bounds().Center(), renderer->sprite->Size());
}

void CraftParts::CreateFrame() {
    if (!m_LineFrame) m_LineFrame = CreateChild("Frame", object())->Add<LineFrame>();
}

// The order matters: the trigger copies the frame's corners, and FollowModelRotation uses the
// trigger without testing it. The frame takes half extents, so a size of 4 by 2 is passed as 2 and
// 1.
void CraftParts::FitFrame(Vec2 _center, Vec2 _size) {
    CreateFrame();
    m_LineFrame->SetFramePos(_center, _size.x / 2, _size.y / 2);
    UpDateFrameLine();
    CreateSelectCollider();
    FollowModelRotation();
}

void CraftParts::UpDateFrameLine() {
    if (m_LineFrame) m_LineFrame->CreateLine(object()->LocalScale());
}

void CraftParts::SetHingeAxis(bool _isView) {
    if (m_LineFrame) m_LineFrame->SetHingeAxis(_isView, HingeAnchor());
}

void CraftParts::CreateSelectCollider() {
    // The block runs once per part; later calls only reshape the trigger. The trigger hangs on the
    // part and not on the model, so the loop over the model's colliders does not concern it.
    if (!m_SelectCollier) {
        if (PrefabParts())
            for (const Ref<Collider>& collider : PrefabParts()->GetAllInChildren<Collider>(Search::All))
                collider->SetEnabled(false);

        const Ref<Object> child = CreateChild(SELECT_NAME, object());
        m_SelectCollier = child->Add<PolygonCollider>();
        m_SelectCollier->SetTrigger(true);
        child->Add<PartsTouchEvent>()->SetParts(this);
    }
    UpDateSelectCollider();
}

void CraftParts::UpDateSelectCollider() {
    const auto& corners = m_LineFrame->FramePos();
    m_SelectCollier->SetCorners({corners.begin(), corners.end()});
}

void CraftParts::FollowModelRotation() {
    if (!m_LineFrame || !PrefabParts() || m_Text) return;
    // Frame and trigger are children of the part, not of the model, so the model's rotation does
    // not reach them and is copied.
    m_LineFrame->object()->SetLocalRotation(PrefabParts()->LocalRotation());
    m_SelectCollier->object()->SetLocalRotation(PrefabParts()->LocalRotation());
}

void CraftParts::Highlight(bool _isOn) {
    if (m_LineFrame) m_LineFrame->ChangeLineColor(_isOn);
    if (!HasTag(Tag::TAG_ELASTIC_CODE) || !CordPartner()) return;
    const Ref<CraftParts> partner = CordPartner()->Parts().As<CraftParts>();
    // Both ends of a cord light up together. The partner's line is coloured directly, because
    // calling its Highlight would lead back to this end without stopping.
    if (partner && partner->m_LineFrame) partner->m_LineFrame->ChangeLineColor(_isOn);
}

bool CraftParts::MultipleSelect() {
    if (ElasticCord()) return false;
    Highlight(true);
    return true;
}

void CraftParts::ReleaseSelect() {
    Highlight(false);
    if (!HasTag(Tag::TAG_GROUP_TEMP)) return;
    // Releasing moves the members back to the parts root, so none is still a child of this object
    // when it is destroyed.
    for (const Ref<CraftParts>& member : Members<CraftParts>()) Release(*member);
    m_GroupList.clear();
    UseSelectCollider(false, false);
    Destroy(object());
}

void CraftParts::UseSelectCollider(bool _isUse, bool _isFrameView) {
    if (m_SelectCollier) m_SelectCollier->SetEnabled(_isUse);
    if (m_LineFrame) m_LineFrame->SetActive(_isUse || _isFrameView);
}

void CraftParts::UpDateAreaSize() {
    if (!m_LineFrame) return;
    const Vec2 corner = m_LineFrame->FramePos()[LineFrame::FRAME_RT];
    const Vec3 scale = object()->LocalScale();
    // The right top corner is taken as half the size. Corner (1, 0.5) at scale (2, 3) gives 4
    // times 3, an area of 12.
    m_AreaSize = DeployParts::ConvertFloatToInt(2 * corner.x * scale.x * 2 * corner.y * scale.y);
}

void CraftParts::SetDeployData(const std::shared_ptr<DeployParts>& _record) {
    _record->SetTransformParam(*object(), false);
    TakeValues(_record);
    SetHingeAxis(IsHinge());
    SetTextMessage(_record->TextMessage());

    SetHitAction(_record->HitAction());
    SetElasticCord(_record->ElasticCord(), true);
    SetPhysicsMaterial(_record->PhysicsMaterialInfo());
    SetPointEffectorPatams(_record->PointEffectorData());
    SetAreaEffectorPatams(_record->AreaEffectorData());

    ChangeColor();
    // The text must be set by now, since this measures it. The redraw after it is still needed for
    // parts without text, which skip the refit but may have a new scale.
    UpDateFrameToBounds();
    UpDateFrameLine();
}

void CraftParts::UseClearRange(bool _isUse) {
    PhysicsParts::UseClearRange(_isUse);
    // A range whose trigger is off, such as a group's member, keeps its frame as it is.
    if (HasTag(Tag::TAG_CLEAR_RANGE) && m_SelectCollier && m_SelectCollier->Enabled()) m_LineFrame->SetActive(_isUse);
}

bool CraftParts::UpdateReversal(bool _x, bool _y) {
    const bool turned = PhysicsParts::UpdateReversal(_x, _y);
    // Comes after the base call, so that frame and trigger take the rotation the model has then.
    FollowModelRotation();
    return turned;
}
