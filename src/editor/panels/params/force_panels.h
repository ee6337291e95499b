/*
 * Edits the power of an area or point force zone with a slider that counts in tens. ForcePanel
 * does the shared work and asks its derived class for the tag and the zone, the only points in
 * which the two panels differ. Filling opens or closes the panel by the selection, OnChangeValue
 * keeps the slider whole, and Store multiplies its value back into power.
 */
#pragma once

#include "craft/parts/area_effector_object.h"
#include "craft/parts/point_effector_object.h"
#include "craft/tags.h"
#include "editor/panels/params/slider_panels.h"
#include "editor/panels/params/sub_param_setting.h"

/// The strength of a force zone, in whole tens of its power. It opens only when the selection is one zone of the kind
/// `Self::kTag`, whose component `Self::ZoneOf` gives.
template <class Self>
class ForcePanel : public OnePanel<Self, SliderPanel, SubParamSetting> {
public:
    Ref<ui::Slider> m_Slider;
    Ref<ui::Text> m_Text;

    bool CheckUseParamToPartsTag(std::string_view _tag) const override { return _tag == Self::kTag; }
    void OnChangeValue() override {
        // The slider is cut to a whole unit before the text follows it, so 12.7 becomes 12.
        m_Slider->SetValue(std::trunc(m_Slider->Value()));
        this->ChangeValue();
    }

private:
    static constexpr float kPowerPerUnit = 10;

    SliderPanel::Line Controls() const override { return {m_Slider, m_Text}; }
    float ValueOf(const CraftParts& _parts) const override {
        // A power of 257 shows as 25, yet stays 257 unless the panel is touched or set to its
        // default.
        return std::trunc(Self::ZoneOf(_parts)->Power() / kPowerPerUnit);
    }
    // Counted in slider units, so the power becomes 250.
    float DefaultOf(const CraftParts&) const override { return 25; }
    bool Store(CraftParts& _parts, float _value) const override {
        const auto zone = Self::ZoneOf(_parts);
        // An unchanged power reports false, and so calls for no undo entry.
        if (zone->Power() == _value * kPowerPerUnit) return false;
        zone->SetPower(_value * kPowerPerUnit);
        return true;
    }
    void Fill(CraftParts& _parts) override {
        if (!CheckUseParamToPartsTag(_parts.object()->Tag()) || !Self::ZoneOf(_parts)) return this->CloseSetting();
        this->StartSetting();
        SliderPanel::Fill(_parts);
    }
};

class SubParamAreaEffector final : public ForcePanel<SubParamAreaEffector> {
public:
    static constexpr const char* kTag = velmor::physics::craft::define::Tag::TAG_AREA_EFFECTER;
    static auto ZoneOf(const CraftParts& _parts) { return _parts.AreaEffector(); }
};

class SubParamPointEffector final : public ForcePanel<SubParamPointEffector> {
public:
    static constexpr const char* kTag = velmor::physics::craft::define::Tag::TAG_POINT_EFFECTER;
    static auto ZoneOf(const CraftParts& _parts) { return _parts.PointEffector(); }
};
