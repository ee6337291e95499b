#pragma once

#include "editor/panels/params/part_panel.h"
#include "engine/ui/slider.h"

/// The whole hundredths in a value, toward zero. A slider's 0.53 gives 53, although that float is a hair less.
int32_t WholeHundredths(float _value);
/// To two decimals at most: "0.4", "25".
std::string DecimalText(float _value);

/// A panel for one number of a part: a slider, the text of its value, and a default toggle.
class SliderPanel : public PartPanel {
public:
    void ChangeDefaultToggle() { AcceptChange(); }
    void SetUse(bool _isUse) override;

protected:
    struct Line {
        Ref<ui::Slider> slider;
        Ref<ui::Text> text;
    };

    /// Parts and groups that collide, and so have a weight and a surface.
    static bool IsSolid(std::string_view _tag);

    virtual Line Controls() const = 0;
    /// These three speak in the slider's unit. Store tells whether the part changed.
    virtual float ValueOf(const CraftParts& _parts) const = 0;
    virtual float DefaultOf(const CraftParts& _parts) const = 0;
    virtual bool Store(CraftParts& _parts, float _value) const = 0;

    void ChangeValue();
    void Fill(CraftParts& _parts) override;
    bool Apply(CraftParts& _parts) override;
};

class PartsParamWeight final : public OnePanel<PartsParamWeight, SliderPanel> {
public:
    Ref<ui::Slider> m_WeightSlider;
    Ref<ui::Text> m_WeightText;

    void ChangeWeightValue() { ChangeValue(); }
    bool CheckUseParamToPartsTag(std::string_view _tag) const override { return IsSolid(_tag); }

private:
    Line Controls() const override { return {m_WeightSlider, m_WeightText}; }
    float ValueOf(const CraftParts& _parts) const override { return _parts.Weight(); }
    float DefaultOf(const CraftParts& _parts) const override;
    bool Store(CraftParts& _parts, float _value) const override;
};

class PartsParamGravityScale final : public OnePanel<PartsParamGravityScale, SliderPanel> {
public:
    Ref<ui::Slider> m_GravityScaleSlider;
    Ref<ui::Text> m_GravityScaleText;

    void ChangeGravityScaleValue() { ChangeValue(); }

private:
    Line Controls() const override { return {m_GravityScaleSlider, m_GravityScaleText}; }
    float ValueOf(const CraftParts& _parts) const override { return _parts.GravityScale(); }
    float DefaultOf(const CraftParts& _parts) const override;
    bool Store(CraftParts& _parts, float _value) const override;
};

class PartsParamBounsiness final : public OnePanel<PartsParamBounsiness, SliderPanel> {
public:
    Ref<ui::Slider> m_BounsinessSlider;
    Ref<ui::Text> m_BounsinessText;

    void ChangeBousinessValue() { ChangeValue(); }
    bool CheckUseParamToPartsTag(std::string_view _tag) const override { return IsSolid(_tag); }

private:
    Line Controls() const override { return {m_BounsinessSlider, m_BounsinessText}; }
    float ValueOf(const CraftParts& _parts) const override;
    float DefaultOf(const CraftParts& _parts) const override;
    bool Store(CraftParts& _parts, float _value) const override;
};

class PartsParamFriction final : public OnePanel<PartsParamFriction, SliderPanel> {
public:
    Ref<ui::Slider> m_FrictionSlider;
    Ref<ui::Text> m_FrictionText;

    void ChangeFrictionValue() { ChangeValue(); }
    bool CheckUseParamToPartsTag(std::string_view _tag) const override { return IsSolid(_tag); }

private:
    Line Controls() const override { return {m_FrictionSlider, m_FrictionText}; }
    float ValueOf(const CraftParts& _parts) const override;
    float DefaultOf(const CraftParts& _parts) const override;
    bool Store(CraftParts& _parts, float _value) const override;
};
