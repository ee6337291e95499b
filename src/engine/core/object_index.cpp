/*
 * Maps each non-empty key text to the objects that carry it, so that a lookup needs no walk
 * through the object tree. Set moves an object between entries: Leave empties its old place, then
 * the object takes a place in the new entry. The object's Key points into the table, at the
 * entry's text and its Sharers, so an entry may be erased only when no object holds it.
 */
#include "engine/core/object_index.h"

#include <algorithm>
#include <utility>

#include "engine/core/global.h"

namespace engine {

ObjectIndex& ObjectIndex::Names() {
    static Global<ObjectIndex> index{ObjectIndex(&Object::m_name)};
    return *index;
}

ObjectIndex& ObjectIndex::Tags() {
    static Global<ObjectIndex> index{ObjectIndex(&Object::m_tag)};
    return *index;
}

void ObjectIndex::Set(Object& object, std::string text) {
    Object::Key& key = object.*m_key;
    // Without a look at the old text, which is far off in memory when a whole tree is destroyed.
    if (text.empty()) {
        if (key.sharers) Leave(key);
        return;
    }
    if (*key.text == text) return;
    if (key.sharers) Leave(key);

    // A node's key stays where it is however the table grows.
    const auto [entry, isNew] = m_objects.try_emplace(std::move(text));
    detail::Sharers& sharers = entry->second;
    // Must be asked before a place is filled. A new entry looks unused too, with no places at all,
    // but was never counted in m_unused.
    if (!isNew && sharers.IsUnused()) --m_unused;
    key.text = &entry->first;
    key.sharers = &sharers;
    if (sharers.empty.empty()) {
        key.place = static_cast<uint32_t>(sharers.places.size());
        sharers.places.push_back(&object);
    } else {
        // With places {A, null, C} and empty {1}, the newcomer gets place 1 and the list doesn't
        // grow.
        key.place = sharers.empty.back();
        sharers.empty.pop_back();
        sharers.places[key.place] = &object;
    }
}

void ObjectIndex::Leave(Object::Key& key) {
    detail::Sharers& sharers = *std::exchange(key.sharers, nullptr);
    sharers.places[key.place] = nullptr;
    sharers.empty.push_back(key.place);
    key.text = Object::NoText();
    // The count rises only when the last holder leaves. With 10000 entries the sweep comes at the
    // 5001st unused one, so its cost is spread over many departures.
    if (!sharers.IsUnused() || ++m_unused <= std::max(kUnusedKept, m_objects.size() / 2)) return;
    std::erase_if(m_objects, [](const auto& entry) { return entry.second.IsUnused(); });
    m_unused = 0;
}

std::vector<Ref<Object>> ObjectIndex::FindActive(std::string_view text) const {
    const auto entry = m_objects.find(std::string(text));
    if (entry == m_objects.end()) return {};
    std::vector<Object*> found = entry->second.places;
    std::erase_if(found, [](const Object* object) { return !object || !object->IsActive(); });
    // Places are reused, so their order says nothing about age.
    std::ranges::sort(found, {}, &Object::m_serial);
    return {found.begin(), found.end()};
}

}  // namespace engine
