#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/io/json.h"

namespace server {

using engine::Json;

/// The keys of one object of a request. Whatever is missing or has another type than asked for is a bad request.
class Fields {
public:
    /// The object must outlive this.
    explicit Fields(const Json& object);

    /// Present and not null.
    bool Has(const char* key) const;
    const Json& Value(const char* key) const;
    int64_t Integer(const char* key) const;
    bool Flag(const char* key) const;
    /// Null counts as empty, as it does in the game.
    std::string Text(const char* key) const;
    const Json& List(const char* key) const;

    /// Those of the keys that are present must be of the kind.
    void CheckIntegers(std::initializer_list<const char*> keys) const;
    void CheckFlags(std::initializer_list<const char*> keys) const;
    void CheckTexts(std::initializer_list<const char*> keys) const;
    /// Null is allowed too.
    void CheckObjects(std::initializer_list<const char*> keys) const;

    /// For keys that may be missing.
    int64_t IntegerOrZero(const char* key) const { return m_object.contains(key) ? Integer(key) : 0; }
    bool FlagOrFalse(const char* key) const { return m_object.contains(key) && Flag(key); }
    std::string TextOrEmpty(const char* key) const { return m_object.contains(key) ? Text(key) : ""; }
    const Json& ListOrEmpty(const char* key) const;

private:
    const Json& m_object;
};

/// The number of code points in valid UTF-8, which all text from the JSON reader is.
size_t CountCharacters(std::string_view text);

}  // namespace server
