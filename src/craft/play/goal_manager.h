#pragma once

#include "engine/io/json_fwd.h"
#include "engine/prelude.h"

namespace velmor::physics::craft {

namespace define {

/// One of the four goal walls, or all goal ranges.
enum class GOAL_TYPE : int32_t { TOP, BOTTOM, LEFT, RIGHT, RANGE, PARAM_MAX };
/// What must reach the goal: the target parts, or a drawn line.
enum class TARGET_TYPE : int32_t { PARTS_OBJ, DRAW_OBJ, PARAM_MAX };
/// The _CONTINUE ones must hold for the length of the count-down.
enum class CONDITION : int32_t { TOUCH, TOUCH_CONTINUE, LEAVE, LEAVE_CONTINUE, PARAM_MAX };
/// At least, or exactly.
enum class COMPARE_SIGN : int32_t { MORE, EQUAL };
enum class CLEAR_STATE : int32_t { CHECK, CLEAR };

}  // namespace define

class HitCheckWall;

/// The craft's goal, which is the document's "goal_condition", and the rules that decide when a play is cleared.
/// Without an instance every call does nothing and gives zero, false or null.
class GoalManager final : public Component {
public:
    /// The goal walls, in the order of GOAL_TYPE. They must be added before this component.
    std::vector<Ref<HitCheckWall>> m_HitCheckList;

    static define::GOAL_TYPE GetClearType() { return Read(&GoalManager::m_GoalType); }
    /// Also deselects and sorts the editor's parts.
    static void SetClearType(int32_t _type);
    /// Marks no wall as the goal until a goal is next set.
    static void HideGoalWall();
    static define::TARGET_TYPE ClearTargerType() { return Read(&GoalManager::m_ClearTargerType); }
    static void SetClearTargerType(define::TARGET_TYPE _type) { Write(&GoalManager::m_ClearTargerType, _type); }
    static define::CONDITION ClearCondition() { return Read(&GoalManager::m_ClearCondition); }
    static void SetClearCondition(define::CONDITION _condition) { Write(&GoalManager::m_ClearCondition, _condition); }
    /// 0 or less means every target.
    static int32_t ClearTargetNum() { return Read(&GoalManager::m_ClearTargetNum); }
    static void SetClearTargetNum(int32_t _count) { Write(&GoalManager::m_ClearTargetNum, _count); }
    static define::COMPARE_SIGN CompareSign() { return Read(&GoalManager::m_CompareSign); }
    static void SetCompareSign(define::COMPARE_SIGN _sign) { Write(&GoalManager::m_CompareSign, _sign); }

    static Json ToJSON();
    /// Null gives the defaults, and a missing key changes nothing. Throws JsonError for a value that is no integer.
    static void ParseFromJSON(const Json& _json);

    /// Of the present play.
    static define::CLEAR_STATE State() { return Read(&GoalManager::m_State); }
    /// The craft has been cleared since its last edit.
    static bool IsCleared() { return Read(&GoalManager::m_IsCleard); }
    static void SetIsCleared(bool _isCleared) { Write(&GoalManager::m_IsCleard, _isCleared); }

    /// Starts a play, not cleared. A banner that is still showing plays on, and its end still leads on.
    static void InitState();
    static void ResetHitList();
    /// Has the goal checked once at the end of this frame, however often it is asked.
    static void StartClearCheck();
    /// Clears at once if the object is a target of the goal's kind, and says whether it did.
    static bool CheckClear(Ref<Object> _object);
    static void GameClear();
    /// The clear banner has ended.
    static void ClearedProcess();

    void OnCreate() override;

private:
    template <class T>
    static T Read(T GoalManager::* _field) {
        return m_Instance ? *m_Instance.*_field : T{};
    }
    template <class T>
    static void Write(T GoalManager::* _field, T _value) {
        if (m_Instance) *m_Instance.*_field = _value;
    }

    void SelectWalls() const;
    Task CheckAtEndOfFrame() const;
    void CheckTouch() const;
    void CheckTouchContinue() const;
    void CheckLeave() const;
    void CheckLeaveContinue() const;
    bool HaveTargetsArrived() const;
    bool HaveTargetsLeft() const;
    bool IsEnough(ptrdiff_t _count) const;

    static inline Ref<GoalManager> m_Instance;
    define::CLEAR_STATE m_State = define::CLEAR_STATE::CHECK;
    define::GOAL_TYPE m_GoalType = define::GOAL_TYPE::TOP;
    define::TARGET_TYPE m_ClearTargerType = define::TARGET_TYPE::PARTS_OBJ;
    define::CONDITION m_ClearCondition = define::CONDITION::TOUCH;
    int32_t m_ClearTargetNum = 0;
    define::COMPARE_SIGN m_CompareSign = define::COMPARE_SIGN::MORE;
    TaskHandle m_PendingCheck;
    bool m_IsCleard = false;
};

}  // namespace velmor::physics::craft
