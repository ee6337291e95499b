#include "resman/asset_list_format.h"

#include <map>

#include "engine/io/json.h"

namespace karst::resman::res {

using engine::Fields;
using engine::Json;

Json WriteRecord(const AssetInformation& record) {
    return {{"name", record.assetName},
            {"path", record.assetPath},
            {"location", record.assetLocation},
            {"file_type", record.fileType},
            {"type", record.assetType},
            {"version", record.version},
            {"crc32", record.crc32},
            {"size", record.assetFileSize()},
            {"array", record.asArrayAssets},
            {"async", record.enabledLoadAsync},
            {"container", record.HaveChildrenSupported()}};
}

std::shared_ptr<AssetInformation> ReadRecord(const Fields& fields) {
    const std::shared_ptr<AssetInformation> record = fields.Get<bool>("container")
                                                         ? std::make_shared<PackedAssetInformations>()
                                                         : std::make_shared<AssetInformation>();
    record->SetValue(FileType{fields.Get<int>("file_type")}, AssetLocation{fields.Get<int>("location")},
                     AssetType{fields.Get<int>("type")}, fields.Get<std::string>("path"),
                     fields.Get<std::string>("name"), fields.Get<uint32_t>("crc32"), fields.Get<std::string>("version"),
                     fields.Get<bool>("array"), fields.Get<bool>("async"));
    record->assetFileSizeAndroid = fields.Get<int64_t>("size");
    return record;
}

Json WriteAssetList(const AssetList& records) {
    Json list = Json::array();
    for (const auto& record : records) {
        list.push_back(WriteRecord(*record));
        if (record->parent) list.back()["parent"] = record->parent->assetPath;
    }
    return {{"records", list}};
}

AssetList ReadAssetList(const Fields& fields) {
    AssetList records;
    std::map<std::string, std::shared_ptr<PackedAssetInformations>> archives;
    for (const Fields& entry : fields.Get<std::vector<Fields>>("records")) {
        const auto& record = records.emplace_back(ReadRecord(entry));
        if (entry.Has("parent")) {
            const auto archive = archives.find(entry.Get<std::string>("parent"));
            if (archive == archives.end())
                throw std::runtime_error("the parent of " + record->assetPath + " is unknown");
            archive->second->assetList.push_back(std::make_shared<AssetInformation>(*record));
            record->parent = archive->second;
        }
        if (auto archive = std::dynamic_pointer_cast<PackedAssetInformations>(record))
            archives[record->assetPath] = std::move(archive);
    }
    return records;
}

}  // namespace karst::resman::res
