/*
 * Decides when the goal is reached. A check waits for the end of the frame and then branches on
 * the condition: the plain ones lead straight to GameClear, the CONTINUE ones report to ClearCount
 * whether the condition holds at the moment. What is inside comes from the hit lists of goals
 * found by tag; it is matched against the tagged targets or, for drawn objects, just tested for
 * being empty. The state gates GameClear, so InitState has to run before another clear can count.
 */
#include "craft/play/goal_manager.h"

#include <algorithm>

#include "craft/craft_state_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/manager/physics_personal_manager.h"
#include "craft/parts/physics_parts.h"
#include "craft/play/clear_count.h"
#include "craft/play/clear_image.h"
#include "craft/play/hit_check_wall.h"
#include "craft/play/physics_draw_manager.h"
#include "craft/tags.h"
#include "editor/history/history_manager.h"
#include "engine/render/sprite_renderer.h"

namespace velmor::physics::craft {
namespace {

using namespace define;

constexpr Color kTouchingBall{1, 0, 1, 1};

/// The stored form of the goal.
struct GoalCondition : JsonRecord<GoalCondition> {
    TARGET_TYPE target = TARGET_TYPE::PARTS_OBJ;
    GOAL_TYPE type = GOAL_TYPE::TOP;
    int32_t count = 0;
    COMPARE_SIGN sign = COMPARE_SIGN::MORE;
    CONDITION condition = CONDITION::TOUCH;

    static GoalCondition Current() {
        // The empty braces stand for the JsonRecord base, which comes first in aggregate
        // initialisation.
        return {{},
                GoalManager::ClearTargerType(),
                GoalManager::GetClearType(),
                GoalManager::ClearTargetNum(),
                GoalManager::CompareSign(),
                GoalManager::ClearCondition()};
    }

    void Keys(const JsonKeys& key) {
        key("clear_target_type", target);
        key("clear_type", type);
        key("clear_num", count);
        key("compare_sign", sign);
        key("clear_condition", condition);
    }
};

template <class Enum>
Enum KnownOrFirst(Enum value) {
    // Stored numbers can lie outside the enum. PARAM_MAX itself counts as outside.
    return value >= Enum{} && value < Enum::PARAM_MAX ? value : Enum{};
}

/// Every goal wall and goal range. A range comes twice, by its part and by its model.
std::vector<Ref<HitCheckWall>> AllGoals() {
    std::vector<Ref<HitCheckWall>> goals;
    for (const Ref<Object>& object : Object::FindAllWithTag(Tag::TAG_CLEAR_RANGE))
        if (const auto goal = object->GetInChildren<HitCheckWall>()) goals.push_back(goal);
    return goals;
}

/// What is inside any active goal; something inside two of them comes twice.
std::vector<Ref<Object>> HitList() {
    std::vector<Ref<Object>> hits;
    for (const Ref<HitCheckWall>& goal : AllGoals())
        if (goal->IsClearCheck()) hits.insert(hits.end(), goal->HitList().begin(), goal->HitList().end());
    // A leftover null would make a goal look occupied to the callers that test for an empty list.
    std::erase(hits, nullptr);
    return hits;
}

/// A target does not count until its release or its change of size has happened.
bool IsBlocked(const Object& target) {
    const Ref<PhysicsParts> part = target.Get<PhysicsParts>();
    return part && part->HitActionUse() && !part->IsExplode();
}

std::vector<Ref<Object>> Targets() { return Object::FindAllWithTag(Tag::TAG_CLEAR_TARGET); }

/// Empties the goals' lists of entered balls, colouring those balls if asked to.
void TakeEnteredBalls(bool isColoured) {
    for (const Ref<HitCheckWall>& goal : AllGoals()) {
        for (const Ref<SpriteRenderer>& ball : goal->EnterSphereList())
            if (ball && isColoured && goal->IsClearCheck()) ball->color = kTouchingBall;
        // Emptied also for goals that are not being checked, so that old entries do not pile up.
        goal->ClearSphereList();
    }
}

}  // namespace

void GoalManager::OnCreate() {
    // A second manager removes its own object and leaves the first in charge.
    if (m_Instance) return Destroy(object());
    m_Instance = this;
    SelectWalls();
}

void GoalManager::SetClearType(int32_t _type) {
    if (!m_Instance) return;
    m_Instance->m_GoalType = GOAL_TYPE{_type};
    m_Instance->SelectWalls();
    // By the parts' tag rather than a walk over every part. A range's wall sits on its model, which may be hidden.
    for (const Ref<Object>& range : Object::FindAllWithTag(Tag::TAG_CLEAR_RANGE))
        if (range->Get<PhysicsParts>())
            if (const auto wall = range->GetInChildren<HitCheckWall>(Search::All))
                wall->SelectClearInRange(GetClearType() == GOAL_TYPE::RANGE);
    PartsManager::DeselectParts();
    PartsManager::SortParts();
}

void GoalManager::HideGoalWall() {
    if (!m_Instance) return;
    // m_GoalType stays as it is, so SelectWalls can bring the right wall back.
    for (const Ref<HitCheckWall>& wall : m_Instance->m_HitCheckList) wall->SelectClear(false);
}

void GoalManager::SelectWalls() const {
    // A wall's place in the list is its GOAL_TYPE value, so the list has to keep the enum's order.
    // A type with no wall at its number switches them all off.
    for (int32_t index = 0; const Ref<HitCheckWall>& wall : m_HitCheckList)
        wall->SelectClear(GOAL_TYPE{index++} == m_GoalType);
}

Json GoalManager::ToJSON() { return m_Instance ? JsonKeys::Encode(GoalCondition::Current()) : Json(); }

void GoalManager::ParseFromJSON(const Json& _json) {
    if (!m_Instance) return;
    GoalCondition goal;
    // Null brings back the default goal. Otherwise the record starts from the running goal, not
    // from the defaults.
    if (!_json.is_null()) {
        goal = GoalCondition::Current();
        goal.ParseFromJSON(_json);
    }
    SetClearTargerType(KnownOrFirst(goal.target));
    SetClearType(static_cast<int32_t>(goal.type));
    SetClearTargetNum(goal.count);
    SetCompareSign(goal.sign);
    SetClearCondition(KnownOrFirst(goal.condition));
}

void GoalManager::InitState() {
    if (!m_Instance) return;
    m_Instance->m_State = CLEAR_STATE::CHECK;
}

void GoalManager::ResetHitList() {
    if (!m_Instance) return;
    for (const Ref<HitCheckWall>& goal : AllGoals()) {
        goal->ClearHitList();
        goal->ClearSphereList();
    }
}

void GoalManager::StartClearCheck() {
    // Several requests in one frame share a single pending check.
    if (m_Instance && !m_Instance->m_PendingCheck.IsRunning())
        m_Instance->m_PendingCheck = m_Instance->StartTask(m_Instance->CheckAtEndOfFrame());
}

Task GoalManager::CheckAtEndOfFrame() const {
    // Waits so that the check sees the contacts of the whole frame, not just the one that asked
    // for it.
    co_await EndOfFrame();
    if (CraftStateManager::PlayMode() != PLAY_MODE::PHYSICS) co_return;
    switch (m_ClearCondition) {
        case CONDITION::TOUCH:
            co_return CheckTouch();
        case CONDITION::TOUCH_CONTINUE:
            co_return CheckTouchContinue();
        case CONDITION::LEAVE:
            co_return CheckLeave();
        case CONDITION::LEAVE_CONTINUE:
            co_return CheckLeaveContinue();
        case CONDITION::PARAM_MAX:
            break;
    }
}

void GoalManager::CheckTouch() const {
    if (m_ClearTargerType == TARGET_TYPE::DRAW_OBJ) {
        if (!HitList().empty()) GameClear();
        TakeEnteredBalls(true);
    } else if (!Targets().empty() && HaveTargetsArrived()) {
        GameClear();
    }
}

void GoalManager::CheckTouchContinue() const {
    if (m_ClearTargerType == TARGET_TYPE::DRAW_OBJ) {
        const bool isTouched = !HitList().empty();
        ClearCount::ViewClearCount(isTouched);
        // Balls that no longer touch lose their colour here, before the entered ones get it again.
        for (const Ref<SpriteRenderer>& ball : PhysicsDrawManager::GetSphereRendererList()) ball->color = {};
        TakeEnteredBalls(isTouched);
    } else if (!Targets().empty()) {
        ClearCount::ViewClearCount(HaveTargetsArrived());
    }
}

void GoalManager::CheckLeave() const {
    if (HaveTargetsLeft()) GameClear();
}

void GoalManager::CheckLeaveContinue() const { ClearCount::ViewClearCount(HaveTargetsLeft()); }

bool GoalManager::HaveTargetsArrived() const {
    const auto targets = Targets(), hits = HitList();
    // A target that two goals list still counts once, because the inner count is just tested for
    // being above 0.
    const ptrdiff_t arrived = std::ranges::count_if(
        targets, [&](const Ref<Object>& target) { return std::ranges::count(hits, target) && !IsBlocked(*target); });
    // Without a wanted number all targets must be in. A blocked one is missing from the arrived
    // but not from the targets, and so holds the clear back.
    return m_ClearTargetNum > 0 ? IsEnough(arrived) : arrived == std::ssize(targets);
}

bool GoalManager::HaveTargetsLeft() const {
    const auto hits = HitList();
    // In these cases leaving means that no active goal holds anything at all, target or not.
    if (m_ClearTargerType == TARGET_TYPE::DRAW_OBJ || m_ClearTargetNum <= 0) return hits.empty();
    // Counts the targets outside. Of 5 with 2 inside, 3 are out, which meets a wanted 3 but, under
    // EQUAL, not a wanted 2.
    return IsEnough(
        std::ranges::count_if(Targets(), [&](const Ref<Object>& target) { return !std::ranges::count(hits, target); }));
}

// Signs other than EQUAL mean at least: 4 passes for a wanted 3.
bool GoalManager::IsEnough(ptrdiff_t _count) const {
    return m_CompareSign == COMPARE_SIGN::EQUAL ? _count == m_ClearTargetNum : _count >= m_ClearTargetNum;
}

// Clears directly from one object, without the hit lists or the wanted number. The result tells
// whether the object was of the goal's kind; it is also false once the goal has been cleared.
bool GoalManager::CheckClear(Ref<Object> _object) {
    if (!m_Instance || !_object || State() != CLEAR_STATE::CHECK) return false;
    const bool isTarget = ClearTargerType() == TARGET_TYPE::DRAW_OBJ
                              ? _object->Tag() == Tag::TAG_DRAW_ROOT
                              : _object->Tag() == Tag::TAG_CLEAR_TARGET && _object->Get<PhysicsParts>();
    if (isTarget) GameClear();
    return isTarget;
}

void GoalManager::GameClear() {
    if (!m_Instance || State() != CLEAR_STATE::CHECK) return;
    // Set before the steps below, so that a GameClear called from within them returns at once.
    m_Instance->m_State = CLEAR_STATE::CLEAR;
    SetIsCleared(true);
    HistoryManager::SetIsEdited(true);
    ClearImage::SetActive(true);
    PhysicsPersonalManager::RunProcessCleared();
}

void GoalManager::ClearedProcess() {
    if (m_Instance) PhysicsPersonalManager::RunProcessAfterCleared();
}

}  // namespace velmor::physics::craft
