#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/io/json.h"

namespace engine {

/// A JSON value is not what its reader expects.
struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Moves fields to or from the keys of one JSON object, so that a record lists its keys once for both directions.
///
/// Reading converts nothing, and throws JsonError for a value of another type than the field's:
///
///     bool                    a boolean
///     integers, enumerations  an integer, of which the field keeps the low bits
///     float                   a number with a decimal point
///     std::string             a text; null reads as empty
///     Json                    an object or null, kept as it is
///     std::optional<T>        a T or null
///     std::vector<T>          a list of T
///     a JsonRecord, or a shared_ptr to one: an object, read into a new record
class JsonKeys {
public:
    enum class Presence { Optional, Required };

    /// An optional key that is missing leaves its field as it was. Throws unless `source` is an object.
    static JsonKeys Reader(const Json& source, Presence presence = Presence::Optional);
    /// Adds keys in the order they are given. A null `target` becomes an object.
    static JsonKeys Writer(Json& target);

    bool IsReading() const { return m_source != nullptr; }

    template <class T>
    void operator()(const char* key, T& field) const {
        Read(key, field);
        Write(key, field);
    }
    /// The key is left out when the field, a pointer or a Json, is null.
    template <class T>
    void UnlessNull(const char* key, T& field) const {
        Read(key, field);
        if (field != nullptr) Write(key, field);
    }
    /// Does nothing in a writer.
    template <class T>
    void Read(const char* key, T& field) const {
        if (const Json* value = Find(key)) Decode(key, *value, field);
    }
    /// Does nothing in a reader.
    template <class T>
    void Write(const char* key, const T& value) const {
        if (m_target) (*m_target)[key] = Encode(value);
    }

    /// The key's value as it stands; null in a writer, or for an optional key that is missing.
    const Json* Find(const char* key) const;

    /// One value, by the rules above. `name` is for the error's text.
    template <class T>
    static void Decode(const char* name, const Json& value, T& field);
    template <class T>
    static Json Encode(const T& field);

private:
    template <class T, template <class...> class Template>
    static constexpr bool kIs = false;
    template <template <class...> class Template, class... Args>
    static constexpr bool kIs<Template<Args...>, Template> = true;

    JsonKeys() = default;
    static void Expect(bool holds, const char* name, const char* kind);

    const Json* m_source = nullptr;
    Json* m_target = nullptr;
    Presence m_presence = Presence::Optional;
};

/// The base of a class that is stored as a JSON object whose keys are all optional. The class lists them in order:
///
///     void Keys(const JsonKeys& key) { key("title", Title); key("category_tag_id", CategoryTagID); }
template <class Record>
class JsonRecord {
public:
    using List = std::vector<std::shared_ptr<Record>>;

    /// A class whose keys must all be there declares its own.
    static constexpr auto kPresence = JsonKeys::Presence::Optional;

    void ToJSON(Json& target) const {
        // A writer only looks at the fields.
        const_cast<Record&>(static_cast<const Record&>(*this)).Keys(JsonKeys::Writer(target));
    }
    /// Throws JsonError for a value of the wrong type, keeping the fields read before it.
    bool ParseFromJSON(const Json& json) {
        static_cast<Record&>(*this).Keys(JsonKeys::Reader(json, Record::kPresence));
        return true;
    }

    static Json ToJsonArray(const List& records) { return JsonKeys::Encode(records); }
    static List ParseFromJsonArray(const Json& json) {
        List records;
        JsonKeys::Decode("records", json, records);
        return records;
    }
};

template <class T>
void JsonKeys::Decode(const char* name, const Json& value, T& field) {
    if constexpr (std::is_same_v<T, bool>) {
        Expect(value.is_boolean(), name, "a boolean");
        field = value.get<bool>();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        Expect(value.is_number_integer(), name, "an integer");
        field = static_cast<T>(value.get<int64_t>());
    } else if constexpr (std::is_floating_point_v<T>) {
        Expect(value.is_number_float(), name, "a number with a decimal point");
        field = value.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        Expect(value.is_string() || value.is_null(), name, "a text");
        field = value.is_null() ? std::string() : value.get<std::string>();
    } else if constexpr (std::is_same_v<T, Json>) {
        Expect(value.is_object() || value.is_null(), name, "an object or null");
        field = value;
    } else if constexpr (kIs<T, std::optional>) {
        field.reset();
        if (!value.is_null()) Decode(name, value, field.emplace());
    } else if constexpr (kIs<T, std::vector>) {
        Expect(value.is_array(), name, "a list");
        T elements;
        for (const Json& element : value) Decode(name, element, elements.emplace_back());
        field = std::move(elements);
    } else if constexpr (kIs<T, std::shared_ptr>) {
        auto record = std::make_shared<typename T::element_type>();
        Decode(name, value, *record);
        field = std::move(record);
    } else {
        Expect(value.is_object(), name, "an object");
        field = T();
        field.ParseFromJSON(value);
    }
}

template <class T>
Json JsonKeys::Encode(const T& field) {
    if constexpr (kIs<T, std::optional> || kIs<T, std::shared_ptr>) {
        return field ? Encode(*field) : Json();
    } else if constexpr (kIs<T, std::vector>) {
        Json list = Json::array();
        for (const auto& element : field) list.push_back(Encode(element));
        return list;
    } else if constexpr (requires(Json& object) { field.ToJSON(object); }) {
        Json object = Json::object();
        field.ToJSON(object);
        return object;
    } else {
        return Json(field);
    }
}

}  // namespace engine
