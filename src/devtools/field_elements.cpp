/*
 * Fills the rows of an inspector's form with names, choices and values.
 */
#include "devtools/field_elements.h"

namespace velmor::physics::devext {

void UIFieldElement::Init(const std::string& _name) {
    nameDisplay->text = _name;
    object()->SetName(_name);
}

void EnumFieldElement::SetEnum(const std::vector<std::string>& _names) {
    // Options are appended, so a second call would add to the first.
    for (const std::string& name : _names) dropDown->AddOption(name);
}

void EnumFieldElement::SetValue(int _value) {
    // `value`, which Value() returns, is written only by OnChanged.
    dropDown->SetValue(_value);
    label->text = dropDown->Caption();
}

}  // namespace velmor::physics::devext
