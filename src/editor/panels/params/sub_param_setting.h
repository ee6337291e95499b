#pragma once

#include "craft/play/explode_data.h"
#include "engine/prelude.h"
#include "engine/ui/slider.h"

/// A part of the parameter dialog that is shown only when it applies. Callers keep opening and closing paired.
class SubParamSetting : public ui::Element {
public:
    /// What holds it, and grows by its height while it is open.
    Ref<ui::Area> contentsRoot;
    Ref<Object> settingRoot;
    Ref<ui::Toggle> defaultToggle;

    void StartSetting() { SetOpen(true); }
    void CloseSetting() { SetOpen(false); }
    bool IsActive() const { return isActive; }

    /// After a slider has moved.
    virtual void OnChangeValue() {}
    /// Moves the sliders to their defaults if the toggle asks for that.
    virtual void CheckDefault() {}

private:
    void SetOpen(bool _isOpen);

    bool isActive = false;
};

/// The factor by which a touched part grows or shrinks.
class SubParamTouchScale final : public SubParamSetting {
public:
    Ref<ui::Slider> slider;
    Ref<ui::Text> display;

    /// A touch reaction holds the factor in hundredths.
    static int32_t ToSerializedValue(float _factor);
    static float ParseSerializedValue(int32_t _value) { return static_cast<float>(_value) / 100; }

    void OnChangeValue() override;
    void CheckDefault() override;
    void OnEnable() override { OnChangeValue(); }
};

/// The power and size of a touched part's blast.
class SubParamTouchExplode final : public SubParamSetting {
public:
    Ref<ui::Slider> explodeSlider, scaleSlider;
    Ref<ui::Text> explodeDisplay, scaleDisplay;
    /// The sliders' values, packed as a touch reaction holds them.
    velmor::physics::craft::ExplodeData data;

    void OnChangeValue() override;
    void CheckDefault() override;
    void OnEnable() override { OnChangeValue(); }
};
