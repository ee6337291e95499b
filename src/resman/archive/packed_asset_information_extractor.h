#pragma once

#include "engine/prelude.h"
#include "resman/asset_information.h"

namespace velmor::FileArchiver {

/// Unpacks a downloaded archive into the download root, spread over frames so that the screen stays alive.
class PackedAssetInformationExtractor : public Component {
public:
    using Pack = std::shared_ptr<karst::resman::res::PackedAssetInformations>;

    static constexpr char OBJECT_NAME[] = "PackedAssetInformationExtractor";

    /// Made on first use in each scene.
    static Ref<PackedAssetInformationExtractor> Instance();

    /// The task throws at the first failure; the entries before it stay written. The data must outlive it. The
    /// unpacking itself belongs to this object, and ends with the scene that holds it.
    Task ExtractArchive(std::string_view data, Pack packedInfo);
    Task ExtractArchive(std::shared_ptr<std::istream> inputStream, Pack packedInfo);

private:
    static inline Ref<PackedAssetInformationExtractor> instance;
};

}  // namespace velmor::FileArchiver
