/*
 * Opens and closes the optional rows of the parameter dialog, and brings each slider move to a
 * value that can be stored before showing it as text.
 */
#include "editor/panels/params/sub_param_setting.h"

#include "editor/panels/params/slider_panels.h"

void SubParamSetting::SetOpen(bool _isOpen) {
    isActive = _isOpen;
    contentsRoot->SetHeight(contentsRoot->Size().y + (_isOpen ? 1 : -1) * area()->Size().y);
    settingRoot->SetActive(_isOpen);
}

int32_t SubParamTouchScale::ToSerializedValue(float _factor) { return WholeHundredths(_factor); }

void SubParamTouchScale::OnChangeValue() {
    // The round trip snaps the slider to what a touch reaction can hold: 0.537 becomes 53, then
    // 0.53.
    slider->SetValue(ParseSerializedValue(ToSerializedValue(slider->Value())));
    display->text = DecimalText(slider->Value());
    defaultToggle->SetOn(false);
}

void SubParamTouchScale::CheckDefault() {
    if (defaultToggle->IsOn()) slider->SetValue(0);
}

void SubParamTouchExplode::OnChangeValue() {
    data.SetPower(static_cast<int>(explodeSlider->Value()));
    data.SetScale(static_cast<int>(scaleSlider->Value()));
    // Read back from data, so that the sliders and texts show what it holds and not what was asked
    // for.
    explodeSlider->SetValue(static_cast<float>(data.GetPower()));
    scaleSlider->SetValue(static_cast<float>(data.GetScale()));
    explodeDisplay->text = DecimalText(explodeSlider->Value());
    scaleDisplay->text = DecimalText(scaleSlider->Value());
    defaultToggle->SetOn(false);
}

void SubParamTouchExplode::CheckDefault() {
    if (!defaultToggle->IsOn()) return;
    explodeSlider->SetValue(0);
    scaleSlider->SetValue(1);
    // Brings data and the texts up to date. It also turns the toggle off again, so the toggle
    // works like a button.
    OnChangeValue();
}
