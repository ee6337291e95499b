/*
 * Carries the choices of three toggle panels to a part: a preset angle, the two mirrors and the
 * goal mark. Fill shows the present state for the mirrors and the mark, and Apply writes the
 * toggles to the part. In those two panels Apply checks the tag itself and leaves a part with an
 * unsuitable one alone.
 */
#include "editor/panels/params/toggle_panels.h"

#include "craft/tags.h"

using velmor::physics::craft::define::Tag;

void PartsParamAxis::Choose(Ref<ui::Toggle> _chosen) {
    // A call for a toggle that is now off chooses nothing.
    if (!MarkChange() || !_chosen->IsOn()) return;
    // The other toggles' handlers lead back here, so m_IsUpdate marks these changes as the panel's
    // own.
    m_IsUpdate = true;
    for (const Ref<ui::Toggle>& toggle : {m_Togle90, m_Togle180, m_Togle270, m_Default})
        toggle->SetOn(toggle == _chosen);
    m_IsUpdate = false;
}

bool PartsParamAxis::Apply(CraftParts& _parts) {
    // The names count clockwise and the rotation counterclockwise, so 90 is stored as 360 - 90 =
    // 270. With no toggle on, the part keeps its angle.
    const std::pair<Ref<ui::Toggle>, float> presets[] = {
        {m_Default, 0}, {m_Togle90, 270}, {m_Togle180, 180}, {m_Togle270, 90}};
    for (const auto& [toggle, angle] : presets) {
        if (!toggle->IsOn()) continue;
        _parts.object()->SetLocalRotation({.angle = angle});
        return true;
    }
    return false;
}

bool PartsParamDesplay::CheckUseParamToPartsTag(std::string_view _tag) const {
    return IsOneOf(_tag, {Tag::TAG_PARTS, Tag::TAG_CLEAR_TARGET, Tag::TAG_TEXT_OBJECT});
}

void PartsParamDesplay::SetUse(bool _isUse) {
    PartPanel::SetUse(_isUse);
    m_ReversalYaxis->SetEnabled(_isUse);
}

void PartsParamDesplay::Fill(CraftParts& _parts) {
    m_ReversalXaxis->SetOn(_parts.IsReversalX());
    m_ReversalYaxis->SetOn(_parts.IsReversalY());
}

bool PartsParamDesplay::Apply(CraftParts& _parts) {
    // CheckUseParamToPartsTag speaks only for the y toggle, so the tags that are not mirrored at
    // all are ruled out here.
    if (IsOneOf(_parts.object()->Tag(), {Tag::TAG_CLEAR_RANGE, Tag::TAG_NOT_DRAW, Tag::TAG_GROUP})) return false;
    if (IsDefault()) return _parts.UpdateReversal(false, false);
    return _parts.UpdateReversal(m_ReversalXaxis->IsOn(), m_ReversalYaxis->IsOn());
}

bool PartsParamTarget::CheckUseParamToPartsTag(std::string_view _tag) const {
    return IsOneOf(_tag, {Tag::TAG_PARTS, Tag::TAG_CLEAR_TARGET});
}

void PartsParamTarget::SetUse(bool _isUse) {
    PartPanel::SetUse(_isUse);
    m_ClearTarget->SetEnabled(_isUse);
    m_ToggleText->color = _isUse ? Color{1, 0.823f, 0, 1} : Color{0.25f, 0.2f, 0, 1};
}

void PartsParamTarget::Fill(CraftParts& _parts) {
    m_ClearTarget->SetOn(_parts.object()->Tag() == Tag::TAG_CLEAR_TARGET);
}

bool PartsParamTarget::Apply(CraftParts& _parts) {
    Object& part = *_parts.object();
    const char* wanted = m_ClearTarget->IsOn() ? Tag::TAG_CLEAR_TARGET : Tag::TAG_PARTS;
    // The tag of any other part says what it is, and must stay.
    if (!CheckUseParamToPartsTag(part.Tag()) || part.Tag() == wanted) return false;
    part.SetTag(wanted);
    _parts.ChangeColor();
    return true;
}
