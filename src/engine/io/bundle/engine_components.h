#pragma once

#include <map>

#include "engine/io/bundle/bundled_template.h"

namespace engine {

using ComponentReaders = std::map<std::string, RegisterComponent::Reader, std::less<>>;

/// The engine's own components that a bundled template may name. They are listed instead of registering themselves
/// because the linker leaves out the files of a library that nothing refers to.
ComponentReaders EngineComponentReaders();

}  // namespace engine
