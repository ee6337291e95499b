#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/io/bundle/bundle_file.h"
#include "resman/asset_information.h"
#include "source.h"

namespace content {

using karst::resman::res::AssetInformation;
using karst::resman::res::AssetType;
using Record = std::shared_ptr<AssetInformation>;

/// The files that the content server offers, gathered in memory so that a mistake in a source writes nothing.
class Site {
public:
    /// Adds a bundle at its record's path. One with an archive's name is downloaded inside that archive.
    void Add(const Record& record, engine::BundleFile bundle, const std::string& archive = "");
    /// The same for a bundle that holds only the record's asset.
    void Add(const Record& record, const std::string& kind, std::string payload, const std::string& archive = "");

    /// Writes every bundle, the archives, the manifest, and last the asset list.
    void Write(const Path& folder) const;

private:
    struct File {
        Record record;
        std::string archive;
        std::vector<std::string> dependencies;
        std::string bytes;
    };

    std::string Manifest() const;

    std::map<std::string, File> m_files;  ///< By path.
};

}  // namespace content
