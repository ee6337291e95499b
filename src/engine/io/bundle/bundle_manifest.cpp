/*
 * Keeps the direct dependencies of each bundle in the manifest and follows them to the indirect
 * ones when asked.
 */
#include "engine/io/bundle/bundle_manifest.h"

#include <algorithm>

namespace engine {

BundleManifest::BundleManifest(const Fields& fields) {
    for (const Fields& bundle : fields.List("bundles"))
        m_direct[bundle.Get<std::string>("name")] = bundle.Get<std::vector<std::string>>("dependencies");
}

// The list is its own queue, walked by index because it grows. If A needs B, and B needs A and C,
// it becomes A, B, C; the duplicate check ends the cycle, and A itself is dropped.
std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundle) const {
    std::vector<std::string> found{bundle};
    for (size_t next = 0; next < found.size(); ++next) {
        const auto direct = m_direct.find(found[next]);
        if (direct == m_direct.end()) continue;
        for (const std::string& dependency : direct->second)
            if (std::ranges::count(found, dependency) == 0) found.push_back(dependency);
    }
    found.erase(found.begin());
    return found;
}

}  // namespace engine
