#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace engine {
namespace detail {

/// The objects that share a key, each in the place it was given. A place that is given up stays empty until another
/// object takes it, so leaving touches no other object: a rebuild takes thousands away at once.
struct Sharers {
    std::vector<Object*> places;
    std::vector<uint32_t> empty;

    bool IsUnused() const { return empty.size() == places.size(); }
};

}  // namespace detail

/// Finds objects by one of their keys: the name or the tag. An empty key is not indexed.
class ObjectIndex {
public:
    explicit ObjectIndex(Object::Key Object::* key) : m_key(key) {}

    void Set(Object& object, std::string text);
    /// Oldest first.
    std::vector<Ref<Object>> FindActive(std::string_view text) const;

    static ObjectIndex& Names();
    static ObjectIndex& Tags();

private:
    /// A key that no object holds any more is kept a while: a rebuild gives the same names again.
    static constexpr size_t kUnusedKept = 4096;

    void Leave(Object::Key& key);

    Object::Key Object::* m_key;
    std::unordered_map<std::string, detail::Sharers> m_objects;
    size_t m_unused = 0;
};

}  // namespace engine
