/*
 * Describes a craft's goal in plain values, writes it as the JSON that CraftOf takes, and tells
 * whether a play has met its goal.
 */
#pragma once

#include "craft/play/goal_manager.h"
#include "engine/io/json.h"

/// A craft's "goal_condition".
struct Goal {
    using GOAL_TYPE = velmor::physics::craft::define::GOAL_TYPE;
    using CONDITION = velmor::physics::craft::define::CONDITION;

    GOAL_TYPE type = GOAL_TYPE::BOTTOM;
    CONDITION condition = CONDITION::TOUCH;
    int count = 0;
    bool exactly = false;
    bool byLines = false;

    // The flags become 0 or 1 rather than booleans: a count of 3 with exactly set gives clear_num
    // 3 and compare_sign 1.
    Json AsJson() const {
        return {{"clear_target_type", byLines ? 1 : 0},
                {"clear_type", type},
                {"clear_num", count},
                {"compare_sign", exactly ? 1 : 0},
                {"clear_condition", condition}};
    }
};

inline bool IsPlayCleared() {
    return velmor::physics::craft::GoalManager::State() == velmor::physics::craft::define::CLEAR_STATE::CLEAR;
}
