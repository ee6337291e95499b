#pragma once

#include <string>

namespace engine {

/// Anything that can be loaded by name: a sprite, a sound, a template, a data record. Shared through shared_ptr.
struct Asset {
    virtual ~Asset() = default;
    std::string name;
};

/// Tells whether an asset is of a wanted kind, for lookups whose kind is known only at run time.
using AssetFilter = bool (*)(const Asset&);

template <class T>
bool IsA(const Asset& asset) {
    return dynamic_cast<const T*>(&asset) != nullptr;
}

}  // namespace engine
