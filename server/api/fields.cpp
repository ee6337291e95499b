#include "server/api/fields.h"

#include <algorithm>

#include "server/api/status.h"

namespace server {

Fields::Fields(const Json& object) : m_object(object) { Require(object.is_object()); }

bool Fields::Has(const char* key) const { return m_object.contains(key) && !m_object[key].is_null(); }

const Json& Fields::Value(const char* key) const {
    Require(m_object.contains(key));
    return m_object[key];
}

int64_t Fields::Integer(const char* key) const {
    Require(Value(key).is_number_integer());
    return Value(key);
}

bool Fields::Flag(const char* key) const {
    Require(Value(key).is_boolean());
    return Value(key);
}

std::string Fields::Text(const char* key) const {
    if (Value(key).is_null()) return {};
    Require(Value(key).is_string());
    return Value(key);
}

const Json& Fields::List(const char* key) const {
    Require(Value(key).is_array());
    return Value(key);
}

const Json& Fields::ListOrEmpty(const char* key) const {
    static const Json kEmpty = Json::array();
    return m_object.contains(key) ? List(key) : kEmpty;
}

void Fields::CheckIntegers(std::initializer_list<const char*> keys) const {
    for (const char* key : keys) Require(!m_object.contains(key) || Value(key).is_number_integer());
}

void Fields::CheckFlags(std::initializer_list<const char*> keys) const {
    for (const char* key : keys) Require(!m_object.contains(key) || Value(key).is_boolean());
}

void Fields::CheckTexts(std::initializer_list<const char*> keys) const {
    for (const char* key : keys) Require(!Has(key) || Value(key).is_string());
}

void Fields::CheckObjects(std::initializer_list<const char*> keys) const {
    for (const char* key : keys) Require(!Has(key) || Value(key).is_object());
}

size_t CountCharacters(std::string_view text) {
    return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace server
