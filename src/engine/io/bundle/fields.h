#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/json_fwd.h"

namespace engine {

/// Reads a JSON object that came from outside. A value of the wrong type or out of range throws a
/// std::runtime_error that names its key.
class Fields {
public:
    explicit Fields(Json object);
    static Fields Parse(std::string_view text);

    bool Has(std::string_view key) const;

    /// T is bool, int, uint32_t, int64_t, float, std::string, Vec2, Vec3, Color, Fields, or a vector of float,
    /// std::string, Vec2, vectors of Vec2, or Fields. Points and colours are lists of numbers.
    template <class T>
    T Get(std::string_view key) const;
    template <class T>
    T Get(std::string_view key, const T& fallback) const {
        return Has(key) ? Get<T>(key) : fallback;
    }
    /// A list of objects; empty when the key is absent.
    std::vector<Fields> List(std::string_view key) const { return Get(key, std::vector<Fields>()); }

    /// Throws when there is any other key, to catch a slip in a file written by hand.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    const Json& Value() const { return *m_object; }

private:
    friend struct FieldReader;
    explicit Fields(std::shared_ptr<const Json> object);

    std::shared_ptr<const Json> m_object;  ///< Shares the ownership of the whole document.
};

}  // namespace engine
