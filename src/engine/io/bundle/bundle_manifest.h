#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/io/bundle/fields.h"

namespace engine {

/// Tells which bundles must be open while the assets of another are loaded.
class BundleManifest final : public Asset {
public:
    explicit BundleManifest(const Fields& fields);

    /// Direct and indirect ones, each once; none for an unknown bundle.
    std::vector<std::string> AllDependencies(const std::string& bundle) const;

private:
    std::map<std::string, std::vector<std::string>> m_direct;
};

}  // namespace engine
