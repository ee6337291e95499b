/*
 * Keeps the rules that the parameter panels share. FillFrom shows the selection's values and greys
 * the panel when they are of no use; a player's change marks it as touched, and ApplyIfTouched
 * lets only a touched panel, or one set to default, write to a part. Reset clears both states.
 */
#include "editor/panels/params/part_panel.h"

#include <algorithm>

#include "craft/tags.h"

using velmor::physics::craft::define::Tag;

bool PartPanel::IsOneOf(std::string_view _tag, std::initializer_list<std::string_view> _tags) {
    return std::ranges::find(_tags, _tag) != _tags.end();
}

void PartPanel::SetUse(bool _isUse) {
    for (const Ref<Object>& mask : disableMask) mask->SetActive(!_isUse);
    for (const Ref<ui::Text>& text : disableText)
        text->color = _isUse ? Color{1, 1, 1, 1} : Color{0.25f, 0.25f, 0.25f, 1};
}

bool PartPanel::MarkChange() {
    if (!AcceptChange()) return false;
    return m_isDateRenewal = true;
}

void PartPanel::FillFrom(CraftParts& _selection) {
    const auto isOfUse = [&](const auto& part) { return CheckUseParamToPartsTag(part->object()->Tag()); };
    Fill(_selection);
    // A temporary group keeps the panel usable if at least one member has a use for it.
    SetUse(_selection.object()->Tag() == Tag::TAG_GROUP_TEMP ? std::ranges::any_of(_selection.Members(), isOfUse)
                                                             : isOfUse(&_selection));
    m_IsInit = false;
}

bool PartPanel::ApplyIfTouched(CraftParts& _parts) { return (m_isDateRenewal || IsDefault()) && Apply(_parts); }

void PartPanel::Reset() {
    // Switching the default off may run its handler, which must not take this for the player's
    // change.
    m_IsUpdate = true;
    if (m_Default) m_Default->SetOn(false);
    m_IsUpdate = m_isDateRenewal = false;
}
