/*
 * Binds a record's key list to one JSON object, as a source to read or a target to fill, and
 * raises the errors for values that do not fit.
 */
#include "engine/io/json_record.h"

#include <fmt/format.h>

namespace engine {

JsonKeys JsonKeys::Reader(const Json& source, Presence presence) {
    if (!source.is_object()) throw JsonError("the JSON value is not an object");
    JsonKeys keys;
    keys.m_source = &source;
    keys.m_presence = presence;
    return keys;
}

JsonKeys JsonKeys::Writer(Json& target) {
    if (target.is_null()) target = Json::object();
    // An object that outgrows its room copies every member, however large.
    constexpr size_t kRoomForKeys = 32;
    // Throws if the target is neither null nor an object.
    target.get_ref<Json::object_t&>().reserve(kRoomForKeys);
    JsonKeys keys;
    keys.m_target = &target;
    return keys;
}

// A key whose value is null counts as present and yields a pointer to that null.
const Json* JsonKeys::Find(const char* key) const {
    if (!m_source) return nullptr;
    if (const auto found = m_source->find(key); found != m_source->end()) return &*found;
    Expect(m_presence == Presence::Optional, key, "present");
    return nullptr;
}

void JsonKeys::Expect(bool holds, const char* name, const char* kind) {
    if (!holds) throw JsonError(fmt::format("the JSON value \"{}\" must be {}", name, kind));
}

}  // namespace engine
