#pragma once

#include <memory>

namespace velmor::physics::craft::ad {

/// A full-screen advertisement. The game has no advertising network, so its variants do nothing.
class AdMobInterstitialAd {
public:
    static std::unique_ptr<AdMobInterstitialAd> CreateInstance();
    virtual ~AdMobInterstitialAd() = default;

    virtual void Init() {}
    virtual void Load() {}
    virtual void Show() {}
    virtual void Destroy() {}

protected:
    AdMobInterstitialAd() = default;
};

class AdMobAndroidInterstitialAd final : public AdMobInterstitialAd {};
class AdMobVantaInterstitialAd final : public AdMobInterstitialAd {};

/// Holds the run's one advertisement.
class InterstitialAdManager {
public:
    static InterstitialAdManager& Instance();

    /// A second call does nothing.
    void Init();
    /// Before Init it only logs.
    void Show();

private:
    std::unique_ptr<AdMobInterstitialAd> ad;
};

}  // namespace velmor::physics::craft::ad
