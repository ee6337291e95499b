/*
 * Gives typed access to a JSON object, checking each value before it is converted. Get finds the
 * value of a key and hands it to a FieldReader, which picks the check by the type asked for and
 * calls itself for the items of lists. Nested objects come back as Fields that share the one
 * parsed document. The reader carries the key of the outermost value, so an error deep inside a
 * list still names that key.
 */
#include "engine/io/bundle/fields.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/io/json.h"

namespace engine {

/// Converts the value of one key.
struct FieldReader {
    /// Far beyond any sensible value, yet safe to square in single precision.
    static constexpr double kLargestNumber = 1e6;

    void Require(bool condition, std::string_view expectation) const {
        if (!condition) throw std::runtime_error(fmt::format("\"{}\" must be {}", key, expectation));
    }

    template <class T>
    T Read(const Json& value) const {
        if constexpr (std::is_same_v<T, bool>) {
            Require(value.is_boolean(), "true or false");
            return value.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            // The range is checked before the value is narrowed: -1 read as uint32_t throws
            // instead of becoming 4294967295.
            Require(value.is_number_integer() && std::in_range<T>(value.get<int64_t>()), "a whole number in range");
            return value.get<T>();
        } else if constexpr (std::is_same_v<T, float>) {
            // Compared as a double, before precision is lost: -1000000 passes, 1000001 throws.
            Require(value.is_number() && std::abs(value.get<double>()) <= kLargestNumber, "a number in range");
            return value.get<float>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            Require(value.is_string(), "a text");
            return value.get<std::string>();
        } else if constexpr (std::is_same_v<T, Vec2>) {
            const std::vector<float> numbers = Numbers(value, 2);
            return {numbers[0], numbers[1]};
        } else if constexpr (std::is_same_v<T, Vec3>) {
            const std::vector<float> numbers = Numbers(value, 3);
            return {numbers[0], numbers[1], numbers[2]};
        } else if constexpr (std::is_same_v<T, Color>) {
            const std::vector<float> numbers = Numbers(value, 4);
            return {numbers[0], numbers[1], numbers[2], numbers[3]};
        } else if constexpr (std::is_same_v<T, Fields>) {
            Require(value.is_object(), "a table");
            // This pointer refers to the nested value but shares ownership of the whole document,
            // so the result stays valid after the outer Fields is gone.
            return Fields(std::shared_ptr<const Json>(document, &value));
        } else {
            // Any other type is taken for a vector and read item by item, so vectors of vectors
            // work by recursion. An empty list gives an empty vector.
            Require(value.is_array(), "a list");
            T items;
            for (const Json& item : value) items.push_back(Read<typename T::value_type>(item));
            return items;
        }
    }

    // The exact count lets the callers index the result without further checks, and each number
    // still passes the range check for float.
    std::vector<float> Numbers(const Json& value, size_t count) const {
        Require(value.is_array() && value.size() == count, fmt::format("a list of {} numbers", count));
        return Read<std::vector<float>>(value);
    }

    // A reference to the pointer held by the Fields, so a reader must not outlive the call to Get
    // that makes it.
    const std::shared_ptr<const Json>& document;
    std::string_view key;
};

Fields::Fields(Json object) : Fields(std::make_shared<const Json>(std::move(object))) {}

// The other methods rely on this check, as they look up and list members without asking again
// whether the value is an object.
Fields::Fields(std::shared_ptr<const Json> object) : m_object(std::move(object)) {
    if (!m_object->is_object()) throw std::runtime_error("this is not a JSON object");
}

// Text that does not parse becomes an empty Json, which is no object, so the constructor throws
// for it too.
Fields Fields::Parse(std::string_view text) { return Fields(ParseJson(text).value_or(Json())); }

bool Fields::Has(std::string_view key) const { return m_object->contains(key); }

template <class T>
T Fields::Get(std::string_view key) const {
    const FieldReader reader{m_object, key};
    // This must come before the lookup below is dereferenced. A key whose value is null counts as
    // given: it gets no fallback, and Read rejects it.
    reader.Require(Has(key), "given");
    return reader.Read<T>(*m_object->find(key));
}

// Looks at this object's own keys only, not at those of nested objects. A listed key may be
// absent.
void Fields::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& member : m_object->items())
        if (std::ranges::find(keys, member.key()) == keys.end())
            throw std::runtime_error(fmt::format("unknown key \"{}\"", member.key()));
}

// The body of Get is visible only in this file, so each type that callers use must be listed here,
// or they fail to link. A new type that is not a vector also needs its own branch in Read.
template bool Fields::Get(std::string_view) const;
template int Fields::Get(std::string_view) const;
template uint32_t Fields::Get(std::string_view) const;
template int64_t Fields::Get(std::string_view) const;
template float Fields::Get(std::string_view) const;
template std::string Fields::Get(std::string_view) const;
template Vec2 Fields::Get(std::string_view) const;
template Vec3 Fields::Get(std::string_view) const;
template Color Fields::Get(std::string_view) const;
template Fields Fields::Get(std::string_view) const;
template std::vector<float> Fields::Get(std::string_view) const;
template std::vector<std::string> Fields::Get(std::string_view) const;
template std::vector<Vec2> Fields::Get(std::string_view) const;
template std::vector<std::vector<Vec2>> Fields::Get(std::string_view) const;
template std::vector<Fields> Fields::Get(std::string_view) const;

}  // namespace engine
