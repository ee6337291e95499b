#include "resman/archive/packed_asset_informations_archiver.h"

#include "engine/core/log.h"
#include "engine/io/memory_stream.h"
#include "resman/asset_util.h"

namespace velmor::FileArchiver {

using karst::resman::res::AssetInformation;
using karst::resman::util::AssetUtil;

void PackedAssetInformationsArchiver::CreateArchive(const Path& resourcePath, const Path& exportPath,
                                                    const Pack& packInfo) {
    const Path tmpPath = exportPath / "__PackedAssetInformationsArchiver_TMP__";
    // This throws when the folder holds anything, which may be another run's work.
    std::filesystem::remove(tmpPath);
    std::filesystem::create_directories(tmpPath);
    engine::Guarded("an archive's build", [&] { ArchiveFiles(resourcePath, exportPath, tmpPath, packInfo); });
    std::filesystem::remove_all(tmpPath);
}

void PackedAssetInformationsArchiver::ArchiveFiles(const Path& resourcePath, const Path& exportPath,
                                                   const Path& tmpPath, const Pack& info) {
    std::vector<FileArchiver::Source> sources;
    for (const auto& member : info.assetList) {
        if (const auto* nested = dynamic_cast<const Pack*>(member.get())) {
            ArchiveFiles(resourcePath, tmpPath, tmpPath, *nested);
            sources.push_back({member->assetPath, tmpPath / member->assetPath});
        } else {
            sources.push_back({member->assetPath, resourcePath / AssetUtil::ToLower(member->assetPath)});
        }
    }
    FileArchiver::Pack(exportPath / info.assetPath, sources);
}

void PackedAssetInformationsArchiver::ExtractArchive(std::string_view data, const Pack& packedInfo) {
    engine::MemoryStream stream(data);
    ExtractArchive(stream, packedInfo);
}

void PackedAssetInformationsArchiver::ExtractArchive(std::istream& inputStream, const Pack& packedInfo) {
    for (const ArchiveFileInfo& entry : FileArchiver::ExtractHeaderInfo(inputStream))
        ExtractEntry(entry, inputStream, packedInfo);
}

const AssetInformation& PackedAssetInformationsArchiver::ExtractEntry(const ArchiveFileInfo& entry,
                                                                      std::istream& inputStream,
                                                                      const Pack& packedInfo) {
    const std::string name = AssetUtil::ToLower(entry.FileName);
    for (const auto& member : packedInfo.assetList) {
        if (AssetUtil::ToLower(member->assetPath) != name) continue;
        FileArchiver::ReadData(entry, inputStream, AssetUtil::GetDownloadedAssetPath(*member));
        return *member;
    }
    throw std::runtime_error(entry.FileName + " NOT FOUND on " + packedInfo.assetPath);
}

}  // namespace velmor::FileArchiver
