/*
 * Starts a measurement at creation if activePlatform lists Desktop; otherwise, as with an empty
 * list, `measure` stays null.
 */
#include "app/bridges/reward_ad.h"

#include <algorithm>

namespace velmor::physics::craft::rewardad {

void RewardAdMeasure::OnCreate() {
    if (std::ranges::count(activePlatform, RuntimePlatform::Desktop) == 0) return;
    measure = RewardAdFactory::CreateInstance(type);
    measure->StartMeasurement();
    Log::Info("{} Start measurement.", measure->Name());
}

}  // namespace velmor::physics::craft::rewardad
