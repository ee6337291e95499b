/*
 * Gives every entity an id, a table index with a generation, by which weak handles tell whether
 * their target still lives. Reserve hands out a free place, the constructor writes the entity
 * there, and Release raises the generation so that old ids stop matching. While a CopyScope lives,
 * g_copies maps the originals' indexes to ids reserved for their copies, which the copy
 * constructor claims.
 */
#include "engine/core/ref.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <cxxabi.h>

namespace engine {
namespace {

// None of this is a Global: generations must keep counting, or a handle from an earlier run could come back to life.
detail::Slot g_nobody;
std::vector<detail::Slot> g_table;
std::vector<uint32_t> g_free;
std::unordered_map<uint32_t, EntityId> g_copies;

EntityId Reserve() {
    // Place 0 never enters the free list, so a default id finds no entity.
    if (g_table.empty()) g_table.emplace_back();
    if (g_free.empty()) {
        g_free.push_back(g_table.size());
        g_table.emplace_back();
        // Growth may move the table, and handles read it through this pointer.
        detail::g_slots = g_table.data();
    }
    const uint32_t index = g_free.back();
    g_free.pop_back();
    return {index, g_table[index].generation};
}

void Release(EntityId id) {
    // Releasing {5, 0} leaves generation 1 in place 5: a handle with {5, 0} reads as none, and the
    // next occupant gets {5, 1}.
    g_table[id.index] = {nullptr, id.generation + 1};
    g_free.push_back(id.index);
}

}  // namespace

Entity::Entity() : m_id(Reserve()) { g_table[m_id.index].entity = this; }

Entity::Entity(const Entity& original) : m_id(detail::CopyOf(original.m_id)) {
    // CopyOf returns the id unchanged for an original that was not added; two entities would then
    // share one place.
    if (m_id == original.m_id) throw std::logic_error("a component is copied only with its object");
    g_table[m_id.index].entity = this;
}

Entity::~Entity() { Release(m_id); }

namespace detail {

Slot* g_slots = &g_nobody;
bool g_copying = false;

EntityId CopyOf(EntityId original) {
    const auto found = g_copies.find(original.index);
    // A stale handle may have the index of an added original, but its generation differs and it is
    // left as it is.
    const bool inTree = found != g_copies.end() && g_table[original.index].generation == original.generation;
    return inTree ? found->second : original;
}

void ThrowNullRef(const std::type_info& pointerType) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
    throw std::logic_error(std::string("use of an empty handle: ") + (name ? name.get() : pointerType.name()));
}

CopyScope::CopyScope() { g_copying = true; }

CopyScope::~CopyScope() {
    for (const auto& [original, copy] : g_copies) {
        const Slot& slot = g_table[copy.index];
        // A copy that was made and already destroyed has raised the generation. Releasing it again
        // would put its index on the free list twice.
        const bool neverMade = !slot.entity && slot.generation == copy.generation;
        if (neverMade) Release(copy);
    }
    g_copies.clear();
    g_copying = false;
}

void CopyScope::Add(const Entity& original) { g_copies.emplace(original.Id().index, Reserve()); }

}  // namespace detail

}  // namespace engine
