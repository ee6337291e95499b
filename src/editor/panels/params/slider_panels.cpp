/*
 * Edits one number of a part through a slider. SliderPanel carries it from ValueOf into the slider
 * and text, follows the player's drag in ChangeValue, and on Apply passes either the slider's
 * value or the part's default to Store. The derived panels say where their number lives, and Store
 * reports whether it changed.
 */
#include "editor/panels/params/slider_panels.h"

#include "craft/manager/parts_manager.h"
#include "craft/tags.h"

using namespace velmor::physics::craft;
using define::Tag;
using PartType = velmor::brix::CraftPartsInformation;

namespace {

float TwoDecimals(float value) { return static_cast<float>(WholeHundredths(value)) / 100; }

/// A group has no type, and takes the fallback.
float OfType(const CraftParts& part, float PartType::* value, float fallback) {
    const auto type = PartsManager::GetPartsInformation(part.Uuid());
    return type ? *type.*value : fallback;
}

PhysicsMaterialData SurfaceOf(const CraftParts& part) {
    return part.PhysicsMaterialInfo().value_or(PhysicsMaterialData());
}

bool StoreSurface(CraftParts& part, float PhysicsMaterialData::* field, float value) {
    PhysicsMaterialData surface = SurfaceOf(part);
    const float stored = TwoDecimals(value);
    // The new value goes into a copy while the old one is compared. If they are equal the part is
    // not touched, so one without a surface of its own stays without.
    if (std::exchange(surface.*field, stored) == stored) return false;
    part.PhysicsMaterialInfo() = surface;
    part.SetColliderParams();
    return true;
}

}  // namespace

// Cuts to whole hundredths instead of rounding: 0.296 gives 29. The small push away from zero
// saves values that floating point left just short: 0.289999 becomes 28.9999 + 0.001 and gives 29,
// and with copysign -0.289999 gives -29.
int32_t WholeHundredths(float _value) { return static_cast<int32_t>(_value * 100 + std::copysign(1e-3f, _value)); }

// Adding zero makes a negative zero positive: -0.001 rounds to -0 and would otherwise read "-0".
// The format drops trailing zeros, so 1.50 reads "1.5".
std::string DecimalText(float _value) { return fmt::format("{:g}", std::round(_value * 100) / 100 + 0.0f); }

bool SliderPanel::IsSolid(std::string_view _tag) {
    return IsOneOf(_tag, {Tag::TAG_PARTS, Tag::TAG_GROUP, Tag::TAG_CLEAR_TARGET});
}

void SliderPanel::SetUse(bool _isUse) {
    PartPanel::SetUse(_isUse);
    Controls().slider->SetEnabled(_isUse);
    // PartPanel can do without a default switch, but a slider panel must have one, here and in
    // ChangeValue.
    m_Default->SetEnabled(_isUse);
}

void SliderPanel::ChangeValue() {
    const auto [slider, text] = Controls();
    text->text = DecimalText(slider->Value());
    // Moving the slider ends the default, or Apply would store the default in place of the
    // slider's value.
    m_Default->SetOn(false);
    if (!IsPlayerChange()) return;
    m_isDateRenewal = true;
    OfferOk();
}

void SliderPanel::Fill(CraftParts& _parts) {
    const auto [slider, text] = Controls();
    // This comes before the text is set, since the slider's handler writes the slider's own value
    // there.
    slider->SetValue(ValueOf(_parts));
    // The part's own value, which may lie beyond the slider's end: a group weighs what its members do.
    text->text = DecimalText(ValueOf(_parts));
}

bool SliderPanel::Apply(CraftParts& _parts) {
    // The default is asked for per part, so the members of a temporary group can each get their
    // own.
    return Store(_parts, IsDefault() ? DefaultOf(_parts) : Controls().slider->Value());
}

float PartsParamWeight::DefaultOf(const CraftParts& _parts) const {
    // Without a type the present weight is the default, and Store then finds nothing to change.
    return OfType(_parts, &PartType::mass, _parts.Weight());
}

bool PartsParamWeight::Store(CraftParts& _parts, float _value) const {
    // The members of a temporary group are applied whatever their tag, so these are turned away
    // here.
    if (IsOneOf(_parts.object()->Tag(), {Tag::TAG_CLEAR_RANGE, Tag::TAG_NOT_DRAW, Tag::TAG_TEXT_OBJECT})) return false;
    if (_parts.Weight() == _value) return false;
    _parts.SetWeight(_value);
    return true;
}

float PartsParamGravityScale::DefaultOf(const CraftParts& _parts) const {
    return OfType(_parts, &PartType::gravityScale, 1);
}

bool PartsParamGravityScale::Store(CraftParts& _parts, float _value) const {
    // The new value is cut before it is compared: a slider at 0.296 finds a stored 0.29 equal.
    if (_parts.GravityScale() == TwoDecimals(_value)) return false;
    _parts.SetGravityScale(TwoDecimals(_value));
    return true;
}

float PartsParamBounsiness::ValueOf(const CraftParts& _parts) const { return SurfaceOf(_parts).Bounciness; }

float PartsParamBounsiness::DefaultOf(const CraftParts& _parts) const {
    return OfType(_parts, &PartType::bounsiness, 0);
}

bool PartsParamBounsiness::Store(CraftParts& _parts, float _value) const {
    return StoreSurface(_parts, &PhysicsMaterialData::Bounciness, _value);
}

// A part without a surface of its own shows the friction of a default PhysicsMaterialData.
float PartsParamFriction::ValueOf(const CraftParts& _parts) const { return SurfaceOf(_parts).Friction; }

float PartsParamFriction::DefaultOf(const CraftParts& _parts) const { return OfType(_parts, &PartType::friction, 0); }

bool PartsParamFriction::Store(CraftParts& _parts, float _value) const {
    return StoreSurface(_parts, &PhysicsMaterialData::Friction, _value);
}
