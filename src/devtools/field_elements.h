#pragma once

#include "devtools/found_in_scene.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_field.h"

namespace velmor::physics::devext {

/// One labelled row of an inspector's form.
class UIFieldElement : public Component {
public:
    Ref<ui::Text> nameDisplay;

    /// The object takes the name too.
    virtual void Init(const std::string& _name);
};

class InputFieldElement final : public UIFieldElement {
public:
    Ref<ui::TextField> field;

    std::string Value() const { return field->Value(); }
};

class EnumFieldElement final : public UIFieldElement {
public:
    Ref<ui::Dropdown> dropDown;
    Ref<ui::Text> label;

    /// The names of the enumeration's values, from 0.
    void SetEnum(const std::vector<std::string>& _names);
    int Value() const { return value; }
    void SetValue(int _value);
    void OnChanged() { value = dropDown->Value(); }

private:
    int value = 0;
};

class BoolFieldElement final : public UIFieldElement {
public:
    Ref<ui::Toggle> toggle;

    bool Value() const { return toggle->IsOn(); }
    void SetValue(bool _value) { toggle->SetOn(_value); }
};

/// Makes the rows of a form, as copies of three inactive ones.
class GimmickInspectorDrawManager final : public FoundInScene<GimmickInspectorDrawManager> {
public:
    /// The column that the rows go into.
    Ref<ui::Area> root;
    Ref<InputFieldElement> inputField;
    Ref<EnumFieldElement> enumField;
    Ref<BoolFieldElement> boolField;

    Ref<InputFieldElement> CreateInputField() const { return CopyOf(inputField); }
    Ref<EnumFieldElement> CreateEnumField() const { return CopyOf(enumField); }
    Ref<BoolFieldElement> CreateBoolField() const { return CopyOf(boolField); }

private:
    template <class Element>
    Ref<Element> CopyOf(Ref<Element> _template) const {
        const Ref<Object> copy = _template->object()->Copy(root->object());
        copy->SetActive(true);
        return copy->Get<Element>();
    }
};

}  // namespace velmor::physics::devext
