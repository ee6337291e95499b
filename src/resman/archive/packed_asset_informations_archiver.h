#pragma once

#include "resman/archive/file_archiver.h"
#include "resman/asset_information.h"

namespace velmor::FileArchiver {

/// Packs and unpacks the archive of a record, each in one go.
class PackedAssetInformationsArchiver {
public:
    using Path = std::filesystem::path;
    using Pack = karst::resman::res::PackedAssetInformations;

    /// Packs the members' files below `resourcePath` into the record's path below `exportPath`. A member that is
    /// an archive itself is built first. A failure is logged.
    static void CreateArchive(const Path& resourcePath, const Path& exportPath, const Pack& packInfo);

    /// Writes each entry to the download path of the member of that name. Throws at the first failure.
    static void ExtractArchive(std::string_view data, const Pack& packedInfo);
    static void ExtractArchive(std::istream& inputStream, const Pack& packedInfo);
    /// The same for the entry whose data comes next; gives its member.
    static const karst::resman::res::AssetInformation& ExtractEntry(const ArchiveFileInfo& entry,
                                                                    std::istream& inputStream, const Pack& packedInfo);

private:
    static void ArchiveFiles(const Path& resourcePath, const Path& exportPath, const Path& tmpPath, const Pack& info);
};

}  // namespace velmor::FileArchiver
