/*
 * Builds the form in which a gimmick's JSON record is edited, and turns the form back into JSON.
 * The factories pick a form by the gimmick's type, and its Create adds rows that hold references
 * to fields of the form's record. LoadFromJSON fills the record and shows it in the rows;
 * StoreToJSON reads the rows into the record and writes that out. Create has to come before
 * LoadFromJSON, which fills just the rows that exist by then.
 */
#include "devtools/gimmick_inspector.h"

#include <algorithm>
#include <charconv>

#include "craft/play/gimmicks/douru_douru_area.h"
#include "craft/play/gimmicks/hp_object.h"
#include "craft/play/gimmicks/scale_area.h"
#include "craft/play/gimmicks/scale_switch.h"
#include "craft/play/gimmicks/through_object.h"
#include "devtools/field_elements.h"

namespace velmor::physics::devext {
namespace {

// For a finite value this is the shortest text that reads back as the same float, so storing an
// untouched row does not change it.
std::string ToText(float value) { return fmt::format("{}", value); }
std::string ToText(bool value) { return value ? "True" : "False"; }

/// These two leave the value as it is when they give false.
bool FromText(const std::string& text, float& value) {
    float read = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    // from_chars stops at the first character it cannot use, so "1.5x" is refused for not reaching
    // the end. It does accept "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(read)) return false;
    value = read;
    return true;
}

bool FromText(std::string text, bool& value) {
    // The letter is taken as unsigned char because std::tolower is undefined for a negative char.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (text != "true" && text != "false") return false;
    value = text == "true";
    return true;
}

/// A form whose Create ties each row to a field of `record`.
template <class Record>
class RecordInspector : public GimmickInspector {
public:
    void LoadFromJSON(const std::string& _json) override {
        // Assigns into the same object, so the references held by the rows stay valid.
        record = RecordFromText<Record>(_json);
        for (const Row& row : rows) row.show();
    }

    std::string StoreToJSON() override {
        // Rows are read in the order Create added them. With max "3", min "x" and duration "2",
        // max becomes 3 and the loop stops at min, so the result has the new max with the old min
        // and duration.
        for (const Row& row : rows) {
            if (row.read()) continue;
            Log::Error("The text of \"{}\" is not a value that it can take", row.element->nameDisplay->text);
            break;
        }
        return RecordToText(record);
    }

    void Dispose() override {
        // The list is emptied first, so a second call finds nothing to destroy. The record keeps
        // its values.
        for (const Row& row : std::exchange(rows, {})) {
            row.element->object()->SetActive(false);
            Destroy(row.element->object());
        }
    }

protected:
    // Value has to be float or bool, the types that ToText and FromText take. The row keeps a
    // reference to it, so it must live as long as the row.
    template <class Value>
    void AddInput(const char* name, Value& value) {
        const auto input = GimmickInspectorDrawManager::Instance()->CreateInputField();
        AddRow(name, {input, [input, &value] { input->field->SetValue(ToText(value)); },
                      [input, &value] { return FromText(input->Value(), value); }});
    }

    // The field is given the enum's number and gives a number back, so the names must stand in the
    // order of the enum's values.
    template <class Enum>
    void AddEnum(const char* name, Enum& value, const std::vector<std::string>& names) {
        const auto choice = GimmickInspectorDrawManager::Instance()->CreateEnumField();
        choice->SetEnum(names);
        const auto read = [choice, &value] {
            value = Enum{choice->Value()};
            return true;
        };
        AddRow(name, {choice, [choice, &value] { choice->SetValue(static_cast<int>(value)); }, read});
    }

    void AddToggle(const char* name, bool& value) {
        const auto toggle = GimmickInspectorDrawManager::Instance()->CreateBoolField();
        const auto read = [toggle, &value] {
            value = toggle->Value();
            return true;
        };
        AddRow(name, {toggle, [toggle, &value] { toggle->SetValue(value); }, read});
    }

    Record record;

private:
    // One line of the form: show copies the record's field to the element, and read copies it
    // back, or gives false when the text does not fit.
    struct Row {
        Ref<UIFieldElement> element;
        Action show;
        std::function<bool()> read;
    };

    // The row has been moved from by the time Init runs, so Init is called on the element now in
    // the list.
    void AddRow(const char* name, Row row) { rows.emplace_back(std::move(row)).element->Init(name); }

    std::vector<Row> rows;
};

class ScaleSwitchInspector final : public RecordInspector<ScaleSwitchData> {
    void Create(Ref<ui::Area>) override {
        AddInput("max", record.max);
        AddInput("min", record.min);
        AddInput("duration", record.duration);
    }
};

class HPObjectInspector final : public RecordInspector<HPObjectParameter> {
    void Create(Ref<ui::Area>) override {
        AddInput("hp", record.hp);
        AddInput("def", record.def);
        AddInput("invisibleTime", record.invisibleTime);
    }
};

class PlatformEffectorInspector final : public RecordInspector<PlatformEffectorData> {
    void Create(Ref<ui::Area>) override { AddInput("surfaceArc", record.surfaceArc); }
};

class TroughObjectInspector final : public RecordInspector<ThroughObjectData> {
    void Create(Ref<ui::Area>) override {
        AddEnum("type", record.type, {"NothingCollision", "ThroughObjectOnly", "All"});
    }
};

class ScaleAreaInspector final : public RecordInspector<ScaleAreaData> {
    void Create(Ref<ui::Area>) override {
        AddInput("value", record.value);
        AddInput("duration", record.duration);
        // The label is separate from the field's name; the reference alone decides what the row
        // edits.
        AddInput("selected_object", record.onlySelectedObject);
        AddEnum("operator", record.operatorType, {"Add", "Sub", "Mul", "Div"});
    }
};

class DouruDouruAreaInspector final : public RecordInspector<DouruDouruConnectionParam> {
    void Create(Ref<ui::Area>) override { AddToggle("useMerge", record.useMerge); }
};

}  // namespace

std::unique_ptr<GimmickInspector> GimmickInspectorFactory::Create(const PartsGimmickInfo& _info) {
    switch (_info.type) {
        case GimmickType::Extra: {
            const auto* extra = dynamic_cast<const ExtraGimmickInfo*>(&_info);
            return extra ? ExtraGimmickInspectorFactory::Create(*extra) : nullptr;
        }
        case GimmickType::ScaleSwicth:
            return std::make_unique<ScaleSwitchInspector>();
        case GimmickType::HPObject:
            return std::make_unique<HPObjectInspector>();
        case GimmickType::PlatformEffector:
            return std::make_unique<PlatformEffectorInspector>();
        case GimmickType::ThroughObject:
            return std::make_unique<TroughObjectInspector>();
        case GimmickType::None:
            break;
    }
    return nullptr;
}

std::unique_ptr<GimmickInspector> ExtraGimmickInspectorFactory::Create(const ExtraGimmickInfo& _info) {
    if (_info.extraType == ExtraGimmickType::ScaleArea) return std::make_unique<ScaleAreaInspector>();
    if (_info.extraType == ExtraGimmickType::DouruDouruArea) return std::make_unique<DouruDouruAreaInspector>();
    return nullptr;
}

ExtraGimmickType ExtraGimmickDetector::GetExtraType(const Object& _part) {
    // Checked first, so a part with both kinds of area counts as a ScaleArea.
    if (_part.GetInChildren<ScaleArea>()) return ExtraGimmickType::ScaleArea;
    return _part.GetInChildren<DouruDouruArea>() ? ExtraGimmickType::DouruDouruArea : ExtraGimmickType::None;
}

}  // namespace velmor::physics::devext
