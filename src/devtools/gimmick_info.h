#pragma once

#include "craft/play/draw_shape_manager.h"
#include "engine/io/json_record.h"

namespace velmor::physics::devext {

/// Extra is an area that the part's model already carries, and that only gets new values.
enum class GimmickType : int32_t { None, Extra, ScaleSwicth, HPObject, PlatformEffector, ThroughObject };
enum class ExtraGimmickType : int32_t { None, ScaleArea, DouruDouruArea };

/// One gimmick given to one part.
struct PartsGimmickInfo : JsonRecord<PartsGimmickInfo> {
    GimmickType type = GimmickType::None;
    /// The name of the part's object.
    std::string partsId;
    /// The gimmick's record as text; empty for its defaults.
    std::string json;

    virtual ~PartsGimmickInfo() = default;
    virtual std::shared_ptr<PartsGimmickInfo> Clone() const { return std::make_shared<PartsGimmickInfo>(*this); }
    virtual void Keys(const JsonKeys& key);
};

struct ExtraGimmickInfo final : PartsGimmickInfo {
    ExtraGimmickType extraType = ExtraGimmickType::None;

    std::shared_ptr<PartsGimmickInfo> Clone() const override { return std::make_shared<ExtraGimmickInfo>(*this); }
    void Keys(const JsonKeys& key) override;
};

using Assignment = std::shared_ptr<PartsGimmickInfo>;

/// The gimmicks of one craft.
struct QuestionGimmickInfo : JsonRecord<QuestionGimmickInfo> {
    DrawShapeData drawShapeData;
    /// No part collides with another.
    bool dontCollisionEachObjects = false;
    std::vector<Assignment> list;
    std::vector<std::shared_ptr<ExtraGimmickInfo>> extraList;

    /// Both lists, the extra one last.
    std::vector<Assignment> List() const;
    void Add(const Assignment& _info);
    /// False unless this very record is in the set.
    bool Remove(const Assignment& _info);
    void Keys(const JsonKeys& key);
};

/// An empty text gives the defaults; so does one that cannot be read, with a logged error.
template <class Record>
Record RecordFromText(const std::string& _text) {
    if (_text.empty()) return {};
    try {
        Record record;
        JsonKeys::Decode("the text", ParseJson(_text).value_or(Json()), record);
        return record;
    } catch (const JsonError& error) {
        Log::Error("Stored gimmick data cannot be read: {}", error.what());
        return {};
    }
}

template <class Record>
std::string RecordToText(const Record& _record) {
    return WriteJson(JsonKeys::Encode(_record));
}

}  // namespace velmor::physics::devext
