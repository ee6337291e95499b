#pragma once

#include "engine/prelude.h"

namespace velmor::physics::craft::rewardad {

enum class RewardAdType { None, Network };
enum class RuntimePlatform { Desktop, Android, iOS };

/// Counts a start of the game for a reward-advertisement network.
class RewardAd {
public:
    virtual ~RewardAd() = default;
    virtual void StartMeasurement() = 0;
    virtual std::string Name() const = 0;
};

class NullRewardAd final : public RewardAd {
public:
    void StartMeasurement() override { Log::Info("OnStartMeasurement"); }
    std::string Name() const override { return "velmor.physics.craft.rewardad.NullRewardAd"; }
};

struct RewardAdFactory {
    /// The game has no such network, whatever the type.
    static std::shared_ptr<RewardAd> CreateInstance(RewardAdType) { return std::make_shared<NullRewardAd>(); }
};

/// Starts a measurement when it is created, if the game runs on one of its platforms.
class RewardAdMeasure final : public Component {
public:
    RewardAdType type = RewardAdType::None;
    std::vector<RuntimePlatform> activePlatform;

    void OnCreate() override;

private:
    std::shared_ptr<RewardAd> measure;
};

}  // namespace velmor::physics::craft::rewardad
