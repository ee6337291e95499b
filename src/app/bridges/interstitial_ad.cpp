/*
 * Creates one interstitial advertisement at the first Init and passes Show on to it.
 */
#include "app/bridges/interstitial_ad.h"

#include "engine/prelude.h"

namespace velmor::physics::craft::ad {

std::unique_ptr<AdMobInterstitialAd> AdMobInterstitialAd::CreateInstance() {
    return std::make_unique<AdMobAndroidInterstitialAd>();
}

InterstitialAdManager& InterstitialAdManager::Instance() {
    static Global<InterstitialAdManager> instance;
    return *instance;
}

void InterstitialAdManager::Init() {
    // Keeps the existing advertisement, which a second pass would replace; a new one is
    // initialised before it is loaded.
    if (ad) return;
    ad = AdMobInterstitialAd::CreateInstance();
    ad->Init();
    ad->Load();
}

void InterstitialAdManager::Show() {
    Log::Info("Show Interstitial");
    if (ad) ad->Show();
}

}  // namespace velmor::physics::craft::ad
