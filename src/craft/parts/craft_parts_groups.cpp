// CraftParts and its members: temporary groups, fixed groups and attached cord ends.

#include "craft/manager/parts_manager.h"
#include "craft/parts/craft_parts.h"
#include "craft/parts/elastic_cord_object.h"
#include "craft/play/hit_action_object.h"
#include "craft/tags.h"
#include "editor/selection/line_frame.h"

using namespace velmor::physics::craft;
using define::NameTag;
using define::Tag;

namespace {

/// Areas lie behind a group's solid members.
float DepthInGroup(std::string_view tag, bool isFixedGroup) {
    if (tag == Tag::TAG_CLEAR_RANGE) return 0.1f;
    if (tag == Tag::TAG_NOT_DRAW) return 0.2f;
    // The two effector zones swap depths: in a fixed group the point zone gets 0.3 and the area
    // zone 0.4, in a temporary group the reverse.
    if (tag == Tag::TAG_POINT_EFFECTER) return isFixedGroup ? 0.3f : 0.4f;
    if (tag == Tag::TAG_AREA_EFFECTER) return isFixedGroup ? 0.4f : 0.3f;
    return 0;
}

}  // namespace

void CraftParts::InitGroupTemp(std::optional<std::vector<Ref<Object>>> _members) {
    PhysicsMaterialInfo().emplace();
    object()->SetTag(Tag::TAG_GROUP_TEMP);
    AddRigidbody();
    if (_members) m_GroupList = std::move(*_members);
    const auto members = Members<CraftParts>();
    // On a refit the members are still children of the group. They leave it first, so that moving
    // the group to the box's centre does not carry them along.
    for (const Ref<CraftParts>& member : members) member->object()->SetParent(PartsManager::GetTransform());

    const Rect box = MemberBounds();
    // The box is measured in the group's space, then the group's origin moves to its centre. A box
    // from (1, 1) to (5, 3) has its centre at (3, 2) and becomes a frame from (-2, -1) to (2, 1).
    object()->SetPosition({object()->WorldMatrix().Point(box.Center()), 0});
    SetGroupFrame(Rect::Around({0, 0}, box.Size()));

    float weight = 0;
    bool isKinematic = false;
    for (const Ref<CraftParts>& member : members) {
        TakeIn(*member, false);
        // A cord end is taken in but adds neither weight nor its kinematic flag. Of the others,
        // the weights add up, and a single kinematic one makes the whole group kinematic.
        if (member->ElasticCord()) continue;
        weight += member->Weight();
        isKinematic |= member->IsKinematic();
    }
    SetWeight(weight);
    SetIsKinematic(isKinematic);
}

void CraftParts::InitCraftGroup() {
    object()->SetTag(Tag::TAG_GROUP);
    AddRigidbody();
    // Unlike a temporary group, this one keeps its position, so the frame may lie off its origin.
    SetGroupFrame(MemberBounds());
    SetHingeAxis(IsHinge());

    for (const Ref<CraftParts>& member : Members<CraftParts>()) {
        TakeIn(*member, true);
        if (member->HitAction()) {
            member->HitAction()->SetIsUse(false);
            member->ChangeColor();
        }
        // The group has the one body for all its members, so theirs are removed.
        member->RemoveRigidbody();
    }
}

Rect CraftParts::MemberBounds() const {
    const Affine worldToLocal = object()->WorldMatrix().Inverse();
    std::optional<Rect> box;
    for (const Ref<CraftParts>& member : Members<CraftParts>()) {
        if (!member->m_LineFrame) continue;
        for (const Vec3 corner : member->m_LineFrame->GetFrameWorldPos()) {
            const Vec2 point = worldToLocal.Point(corner);
            // The first corner starts the box as a single point. Starting from a default Rect
            // would add a point that belongs to no member.
            box = box ? box->Including(point) : Rect{point, point};
        }
    }
    return box.value_or(Rect());
}

void CraftParts::SetGroupFrame(const Rect& _box) {
    CreateFrame();
    m_LineFrame->SetFramePos(LineFrame::FRAME_LT, Vec2(_box.min.x, _box.max.y));
    m_LineFrame->SetFramePos(LineFrame::FRAME_LB, _box.min);
    m_LineFrame->SetFramePos(LineFrame::FRAME_RB, Vec2(_box.max.x, _box.min.y));
    m_LineFrame->SetFramePos(LineFrame::FRAME_RT, _box.max);
    UpDateFrameLine();
    // Comes last, since the trigger copies the corners set above.
    CreateSelectCollider();
}

void CraftParts::TakeIn(CraftParts& _member, bool _isFixedGroup) {
    Object& member = *_member.object();
    member.SetParent(object());
    // Set after SetParent, because the depth is meant relative to the group; x and y are kept.
    member.SetLocalPosition({Vec2(member.LocalPosition()), DepthInGroup(member.Tag(), _isFixedGroup)});
    // Members stop taking touches in both kinds of group, but their frames stay visible in a
    // temporary one.
    _member.UseSelectCollider(false, !_isFixedGroup);
}

// The reverse of TakeIn, used both for dissolving a group and for detaching a cord end. It leaves
// m_GroupList alone, so the caller has to drop the entry.
void CraftParts::Release(CraftParts& _member) {
    _member.object()->SetParent(PartsManager::GetTransform());
    _member.UseSelectCollider(true, false);
    _member.Highlight(false);
    _member.UpDateFrameLine();
    _member.AddRigidbody();
    _member.SetColliderParams();
}

void CraftParts::ReplicateInit() {
    if (m_LineFrame) m_LineFrame->ChangeLineColor(false);
    RenameGroupParts(PartsManager::CreateUniqueName(), 0);
    if (!HasTag(Tag::TAG_GROUP) && !HasTag(Tag::TAG_GROUP_TEMP)) return;
    // This covers parts at every depth below the group, not just its direct members.
    for (const Ref<PhysicsParts>& part : object()->GetAllInChildren<PhysicsParts>())
        if (part.get() != this) part->RemoveRigidbody();
}

// Numbers run on through nested groups, and the returned value is the next free one. With base
// "A", a plain member holding two plain members, followed by another plain one, gives A_0, then
// A_1 and A_2 inside it, then A_3. The part itself is not renamed.
int CraftParts::RenameGroupParts(const std::string& _base, int _index) {
    for (const Ref<CraftParts>& member : Members<CraftParts>()) {
        const char* kind = member->HasTag(Tag::TAG_CLEAR_RANGE) ? NameTag::NAME_CLEAR_RANGE
                           : member->HasTag(Tag::TAG_NOT_DRAW)  ? NameTag::NAME_NOT_DRAW
                                                                : "";
        member->object()->SetName(fmt::format("{}{}_{}", _base, kind, _index));
        _index = member->RenameGroupParts(_base, _index + 1);
    }
    return _index;
}

void CraftParts::DisconnectCord(std::string_view _name) {
    for (const Ref<CraftParts>& member : Members<CraftParts>()) {
        if (member->object()->Name() != _name) continue;
        if (member->HasTag(Tag::TAG_ELASTIC_CODE) && member->ElasticCord()) Detach(*member);
        // The first member of that name ends the search, cord end or not. Returning here also
        // means the loop does not go on after Detach has changed m_GroupList.
        return;
    }
}

std::vector<Ref<CraftParts>> CraftParts::DisconnectCordAll() {
    // This list is separate from m_GroupList, so Detach can erase from the group while the ends
    // are walked, and the caller still receives them.
    auto ends = Members<CraftParts>();
    std::erase_if(ends, [](const Ref<CraftParts>& member) { return !member->ElasticCord(); });
    for (const Ref<CraftParts>& end : ends) Detach(*end);
    return ends;
}

void CraftParts::Detach(CraftParts& _cordEnd) {
    std::erase(m_GroupList, _cordEnd.object());
    Release(_cordEnd);
    // Release has settled parent, body and colour; this shows the end's model again and clears its
    // connected flag.
    _cordEnd.ElasticCord()->DisconnectCord();
}
