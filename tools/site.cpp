/*
 * Gathers the finished bundles by path and writes them out with the records that describe them.
 * Adding serialises a bundle at once, so writing deals only with bytes. Those are saved first,
 * then packed into archives, and each record is stamped from the bytes it stands for. The asset
 * list is put together from the stamped records, which is why it comes after everything it
 * describes.
 */
#include "site.h"

#include "engine/io/file.h"
#include "engine/io/json.h"
#include "resman/archive/file_archiver.h"
#include "resman/asset_list_format.h"
#include "resman/asset_util.h"
#include "resman/net/crc_slicing_by_8.h"

namespace content {

using namespace karst::resman::res;
using namespace karst::resman::util;
using engine::BundleFile;
using engine::Json;
using velmor::FileArchiver::FileArchiver;

namespace {

/// The CRC tells a changed file. Raising this makes every device fetch everything again.
constexpr char kVersion[] = "1";

// The pointer is copied but not the record, so the caller's record is changed as well.
Record Stamped(Record record, std::string_view bytes) {
    record->version = kVersion;
    record->crc32 = CRCSlicingBy8::Instance().Calculate(bytes);
    record->assetFileSizeAndroid = std::ssize(bytes);
    return record;
}

void Save(const Path& file, std::string_view bytes) {
    Require(engine::WriteFileAtomically(file, bytes), "cannot write " + file.string());
}

// These files are left out of the asset list and get no stamp; the list could not contain its own
// checksum.
void SaveInitialFile(const Path& folder, AssetType type, const std::string& kind, const std::string& payload) {
    const Record record = AssetUtil::BundleRecord(type);
    Save(folder / record->assetPath,
         BundleFile{record->assetPath, {}, {{record->assetName, kind, payload}}}.Serialize());
}

Record SaveArchive(const Path& folder, const std::string& name, const AssetList& members) {
    const Record archive = std::make_shared<PackedAssetInformations>();
    AssetUtil::BundleRecord(AssetType::PackedAsset, name)->CopyTo(*archive);
    // Set after the copy, so that the copied record can't replace it.
    archive->fileType = FileType::PackedAssetBundle;

    std::vector<FileArchiver::Source> sources;
    // The members must already lie in the folder, as Pack is given their paths there.
    for (const Record& member : members) sources.push_back({member->assetPath, folder / member->assetPath});
    FileArchiver::Pack(folder / archive->assetPath, sources);
    // Read back from the disk, so that the size and checksum are those of the packed file.
    return Stamped(archive, ReadBytes(folder / archive->assetPath));
}

}  // namespace

void Site::Add(const Record& record, BundleFile bundle, const std::string& archive) {
    bundle.name = record->assetPath;
    // The dependencies are kept beside the bytes because Manifest needs them after the bundle is
    // serialised.
    const bool isNew =
        m_files.try_emplace(bundle.name, record, archive, bundle.dependencies, bundle.Serialize()).second;
    Require(isNew, record->assetName + " is used twice");
}

void Site::Add(const Record& record, const std::string& kind, std::string payload, const std::string& archive) {
    // The path as the bundle's name is filled in by the other Add.
    Add(record, {.entries = {{record->assetName, kind, std::move(payload)}}}, archive);
}

void Site::Write(const Path& folder) const {
    std::map<std::string, AssetList> byArchive;
    for (const auto& [path, file] : m_files) {
        // Members of an archive are written as single files too, from which SaveArchive then packs
        // them.
        Save(folder / path, file.bytes);
        byArchive[file.archive].push_back(Stamped(file.record, file.bytes));
    }

    AssetList list;
    for (const auto& [name, members] : byArchive) {
        // An empty name stands for no archive and gives its members no parent. Otherwise the
        // archive's record enters the list just ahead of its members, which point to it.
        const Record archive = name.empty() ? nullptr : list.emplace_back(SaveArchive(folder, name, members));
        for (const Record& member : members) list.emplace_back(member)->parent = archive;
    }

    SaveInitialFile(folder, AssetType::AssetBundleManifest, engine::asset_kind::kManifest, Manifest());
    SaveInitialFile(folder, AssetType::AllAssetInformations, ToString(AssetType::AllAssetInformations),
                    engine::WriteJson(WriteAssetList(list)));
}

// Bundles without dependencies are left out.
std::string Site::Manifest() const {
    Json bundles = Json::array();
    for (const auto& [path, file] : m_files)
        if (!file.dependencies.empty()) bundles.push_back({{"name", path}, {"dependencies", file.dependencies}});
    return engine::WriteJson({{"bundles", bundles}});
}

}  // namespace content
