#pragma once

#include "platform/screen_overlay.h"

namespace velmor::physics::craft::ad {

/// A banner advertisement. No screen shows one.
class AdMobBannerAd {
public:
    static std::unique_ptr<AdMobBannerAd> CreateInstance();
    virtual ~AdMobBannerAd() = default;

    virtual void Init() {}
    virtual void Load() {}
    virtual void Show() {}
    virtual void Hide() {}
    virtual void Destroy() {}
    /// Of the top left corner, in pixels from the screen's top left.
    virtual void SetPosition(Vec2 /*position*/) {}
    virtual Vec2 GetSize() const { return {0, 0}; }

protected:
    AdMobBannerAd() = default;
};

class AdMobAndroidBannerAd final : public AdMobBannerAd {};

/// A captioned box where a banner would be, for trying out a layout.
class AdMobVantaBannerAd final : public AdMobBannerAd {
public:
    class Renderer final : public platform::ScreenOverlay {
    public:
        bool isVisible = true;
        Rect frame{{0, 0}, {320, 50}};

    private:
        void Paint(Painter& painter) const override;
    };

    void Init() override { renderer = Object::Create("AdMobVantaBannerAd")->Add<Renderer>(); }
    void Show() override { renderer->isVisible = true; }
    void Hide() override { renderer->isVisible = false; }
    void Destroy() override { engine::Destroy(renderer->object()); }
    void SetPosition(Vec2 position) override { renderer->frame = {position, position + GetSize()}; }
    Vec2 GetSize() const override { return {320, 50}; }

private:
    Ref<Renderer> renderer;
};

}  // namespace velmor::physics::craft::ad
