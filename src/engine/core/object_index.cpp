#include "engine/core/object_index.h"

#include <algorithm>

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
    if (*key.text == text) return;

    if (!key.text->empty()) {
        const auto entry = m_objects.find(*key.text);
        Sharers& sharers = entry->second;
        sharers.places[key.place] = nullptr;
        sharers.empty.push_back(key.place);
        key.text = Object::NoText();
        if (sharers.empty.size() == sharers.places.size()) m_objects.erase(entry);
    }
    if (text.empty()) return;
    // A node's key stays where it is however the table grows.
    const auto [entry, _] = m_objects.try_emplace(std::move(text));
    key.text = &entry->first;
    Sharers& sharers = entry->second;
    if (sharers.empty.empty()) {
        key.place = static_cast<uint32_t>(sharers.places.size());
        sharers.places.push_back(&object);
    } else {
        key.place = sharers.empty.back();
        sharers.empty.pop_back();
        sharers.places[key.place] = &object;
    }
}

std::vector<Ref<Object>> ObjectIndex::FindActive(std::string_view text) const {
    const auto entry = m_objects.find(std::string(text));
    if (entry == m_objects.end()) return {};
    std::vector<Object*> found = entry->second.places;
    std::erase_if(found, [](const Object* object) { return !object || !object->IsActive(); });
    std::ranges::sort(found, {}, &Object::m_serial);
    return {found.begin(), found.end()};
}

}  // namespace engine
