/*
 * Translates between one drop-down of actions and the flags and hit action that a part holds.
 * ActionOf reads the choice out of a part, and Fill shows it with the controls it needs; Apply
 * writes it back, as plain flags for the first three choices and as a reaction for the rest. The
 * order of ACTION_LIST_INDEX matters, as comparisons with TOUCH_MOVE separate the two kinds.
 */
#include "editor/panels/params/parts_param_move.h"

#include "craft/play/hit_action_object.h"
#include "craft/tags.h"

using namespace velmor::physics::craft;
using define::HIT_ACTION_TYPE;
using define::Tag;

namespace {

PartsParamMove::ACTION_LIST_INDEX ActionOf(const CraftParts& part) {
    using enum PartsParamMove::ACTION_LIST_INDEX;
    // The hinge is tested first: ApplyPlainAction makes a hinge kinematic too, so it would
    // otherwise read as NOT_MOVE.
    if (part.IsHinge()) return HINGE;
    if (!part.HitActionUse()) return part.IsKinematic() ? NOT_MOVE : MOVE;
    const HIT_ACTION_TYPE type = part.HitAction()->HitActionType();
    return type == HIT_ACTION_TYPE::SCALE       ? TOUCH_SCALE
           : type == HIT_ACTION_TYPE::EXPLOSION ? TOUCH_EXPLOSION
                                                : TOUCH_MOVE;
}

void Show(SubParamSetting& panel, bool open) {
    // A panel already in the wanted state is left alone rather than started or closed again.
    if (panel.IsActive() != open) open ? panel.StartSetting() : panel.CloseSetting();
}

}  // namespace

void PartsParamMove::Fill(CraftParts& _parts) {
    const bool isIntangible =
        IsOneOf(_parts.object()->Tag(), {Tag::TAG_CLEAR_RANGE, Tag::TAG_NOT_DRAW, Tag::TAG_TEXT_OBJECT,
                                         Tag::TAG_POINT_EFFECTER, Tag::TAG_AREA_EFFECTER});
    // Ending the list at HINGE, index 2, leaves MOVE and NOT_MOVE. These keep their indices, so
    // the values still match the enum.
    m_DropdownActionList->SetOptions({ACTION_STRING, isIntangible ? ACTION_STRING + HINGE : std::end(ACTION_STRING)});
    m_DropdownActionList->SetValue(ActionOf(_parts));
    if (m_DropdownActionList->Value() >= TOUCH_MOVE) FillReaction(*_parts.HitAction());
    ShowControlsOfAction();
}

void PartsParamMove::FillReaction(const HitActionObject& _reaction) {
    // What this number means depends on the type: a scale, or the power and scale of a blast in
    // one. For other types it is not used, and the sliders keep what they had.
    const int32_t value = _reaction.GetHitActionData().HitAfterValue();
    m_DropdownTouchTarget->SetValue(static_cast<int>(_reaction.HitObjectType()));
    if (_reaction.HitActionType() == HIT_ACTION_TYPE::SCALE) {
        paramTouchScale->slider->SetValue(SubParamTouchScale::ParseSerializedValue(value));
    } else if (_reaction.HitActionType() == HIT_ACTION_TYPE::EXPLOSION) {
        const ExplodeData blast(value);
        paramTouchExplode->explodeSlider->SetValue(static_cast<float>(blast.GetPower()));
        paramTouchExplode->scaleSlider->SetValue(static_cast<float>(blast.GetScale()));
    }
}

void PartsParamMove::ShowControlsOfAction() {
    const int action = m_DropdownActionList->Value();
    m_TouchMoveTarget->SetActive(action >= TOUCH_MOVE);
    Show(*paramTouchScale, action == TOUCH_SCALE);
    Show(*paramTouchExplode, action == TOUCH_EXPLOSION);
}

void PartsParamMove::ChangeDropdownValue() {
    if (MarkChange()) ShowControlsOfAction();
}

void PartsParamMove::OnChangeSubParam(SubParamSetting& _panel) {
    if (!IsPlayerChange()) return;
    OfferOk();
    _panel.OnChangeValue();
    m_isDateRenewal = true;
}

bool PartsParamMove::Apply(CraftParts& _parts) {
    if (m_DropdownActionList->Value() < TOUCH_MOVE) return ApplyPlainAction(_parts);
    // CheckDefault may set controls, and their handlers must not count that as the player's
    // change. It has to come before ApplyReaction, which reads the values.
    m_IsUpdate = true;
    paramTouchScale->CheckDefault();
    paramTouchExplode->CheckDefault();
    m_IsUpdate = false;
    ApplyReaction(_parts);
    return true;
}

bool PartsParamMove::ApplyPlainAction(CraftParts& _parts) const {
    const int action = m_DropdownActionList->Value();
    if (ActionOf(_parts) == action) return false;
    _parts.SetIsKinematic(action != MOVE);
    _parts.SetIsHinge(action == HINGE);
    _parts.SetHingeAxis(_parts.IsHinge());
    // ActionOf looks at the hit action before the kinematic flag, so one left here would still
    // read as a touch action.
    _parts.SetHitAction(nullptr);
    return true;
}

void PartsParamMove::ApplyReaction(CraftParts& _parts) const {
    const int action = m_DropdownActionList->Value();
    HitActionData reaction;
    const auto arm = [&](HIT_ACTION_TYPE type, int32_t value) {
        const auto trigger = static_cast<define::HIT_OBJECT_TYPE>(m_DropdownTouchTarget->Value());
        reaction.UpDateData(true, action == TOUCH_MOVE, trigger, type, value, define::MOVE_TYPE::MOVE);
    };
    if (action == TOUCH_SCALE) {
        arm(HIT_ACTION_TYPE::SCALE, SubParamTouchScale::ToSerializedValue(paramTouchScale->slider->Value()));
    } else if (action == TOUCH_EXPLOSION) {
        arm(HIT_ACTION_TYPE::EXPLOSION, paramTouchExplode->data.Data());
    } else {
        arm(HIT_ACTION_TYPE::KINEMATIC, 100);
        // Only this reaction sets the kinematic flag; the other two keep what the part had.
        _parts.SetIsKinematic(true);
    }
    // A hinge left set would win in ActionOf and hide the reaction.
    _parts.SetIsHinge(false);
    _parts.SetHingeAxis(false);
    _parts.SetHitAction(reaction.ConvertJson());
}
