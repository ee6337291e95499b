#include "craft/play/hit_check_wall.h"

#include <algorithm>

#include "craft/craft_state_manager.h"
#include "craft/parts/physics_parts.h"
#include "craft/play/goal_manager.h"
#include "craft/play/physics_draw_manager.h"
#include "craft/tags.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace velmor::physics::craft {
namespace {

using define::Tag;

bool AreLinesTargets() { return GoalManager::ClearTargerType() == define::TARGET_TYPE::DRAW_OBJ; }

/// The line or the part that a collider's object belongs to, whichever kind the goal asks for.
Ref<Object> OwnerOf(const Object& object) {
    if (AreLinesTargets()) return object.Tag() == Tag::TAG_DRAW_SPHERE ? DrawObject::LineOf(object) : nullptr;
    const Ref<PhysicsParts> part = object.GetInParents<PhysicsParts>();
    return part ? part->object() : nullptr;
}

bool IsTarget(const Object& owner) {
    return AreLinesTargets() ? bool(owner.Get<DrawObject>()) : owner.Tag() == Tag::TAG_CLEAR_TARGET;
}

template <class T>
bool AddOnce(std::vector<Ref<T>>& list, Ref<T> entry) {
    const bool isNew = entry && std::ranges::find(list, entry) == list.end();
    if (isNew) list.push_back(entry);
    return isNew;
}

}  // namespace

void HitCheckWall::OnCreate() {
    m_SpriteRenderer = object()->Get<SpriteRenderer>();
    object()->SetTag(Tag::TAG_CLEAR_RANGE);
}

void HitCheckWall::SelectClear(bool _isOn) {
    SelectClearInRange(_isOn);
    if (m_SpriteRenderer) m_SpriteRenderer->color = _isOn ? m_ClearColor : m_BasiColor;
    if (m_Marking) m_Marking->SetActive(_isOn);
}

void HitCheckWall::SelectClearInRange(bool _isOn) {
    m_IsClearCheck = _isOn;
    m_HitList.clear();
    // A handler that is enabled costs a query in every step.
    SetEnabled(_isOn);
}

bool HitCheckWall::IsWatching() const { return m_IsClearCheck && CraftStateManager::PlayMode() == PLAY_MODE::PHYSICS; }

void HitCheckWall::OnOverlapStay(Collider& other) {
    const Ref<Object> owner = IsWatching() ? OwnerOf(*other.object()) : nullptr;
    if (!owner || !IsTarget(*owner)) return;
    if (AreLinesTargets()) AddOnce(m_EnterSphereList, other.object()->Get<SpriteRenderer>());
    if (AddOnce(m_HitList, owner)) GoalManager::StartClearCheck();
}

void HitCheckWall::OnOverlapExit(Collider& other) {
    if (!IsWatching()) return;
    // Whatever its tag is by now: a target that blasts has stopped being one. If another of its colliders is still
    // inside, that one's stay, later in this step, brings it back.
    const Ref<Object> owner = OwnerOf(*other.object());
    const bool wasInside = owner && std::erase(m_HitList, owner) > 0;
    // What a retry takes away must not count as leaving the goal in the new play.
    if (wasInside || !other.IsDoomed()) GoalManager::StartClearCheck();
}

}  // namespace velmor::physics::craft
