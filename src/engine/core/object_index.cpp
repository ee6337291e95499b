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
    if (key.text == text) return;

    if (!key.text.empty()) {
        const auto entry = m_objects.find(key.text);
        std::vector<Object*>& sharers = entry->second;
        sharers[key.place] = sharers.back();
        (sharers.back()->*m_key).place = key.place;
        sharers.pop_back();
        if (sharers.empty()) m_objects.erase(entry);
    }
    key.text = std::move(text);
    if (!key.text.empty()) {
        std::vector<Object*>& sharers = m_objects[key.text];
        key.place = sharers.size();
        sharers.push_back(&object);
    }
}

std::vector<Ref<Object>> ObjectIndex::FindActive(std::string_view text) const {
    const auto entry = m_objects.find(std::string(text));
    if (entry == m_objects.end()) return {};
    std::vector<Object*> found = entry->second;
    std::erase_if(found, [](const Object* object) { return !object->IsActive(); });
    std::ranges::sort(found, {}, &Object::m_serial);
    return {found.begin(), found.end()};
}

}  // namespace engine
