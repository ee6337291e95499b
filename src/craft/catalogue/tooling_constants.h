/*
 * Builds the paths and file names under which content tooling keeps parts, stages, questions and
 * their records. The fixed folders are static constants made from one another, so a constant must
 * stay below those it uses to be initialised after them. The functions append a file name made
 * from an id or a platform. Only WarnOfMissing looks at the disk.
 */
#pragma once

#include <string>

#include "engine/prelude.h"
#include "resman/asset_information_constants.h"

// Names and records of the project layout of content tooling. The running game reads none of them.

namespace velmor::brix::constants {

struct CraftPartsDataConstants {
    // D6 is .NET notation for six digits with leading zeros, so 42 gives craftparts_000042.asset;
    // fmt has no such type, so this string cannot go to fmt::format.
    static constexpr char CRAFT_PARTS_INFORMATION_FILENAME_FORMAT[] = "craftparts_{0:D6}.asset";
    static inline const std::string CRAFT_PARTS_MASTER_DIR =
        karst::resman::constants::AssetInformationConstants::GetAssetFileDirectory(
            karst::resman::res::AssetType::ScriptableObject, karst::resman::res::AssetLocation::Downloaded) +
        "/CraftParts";
    static inline const std::string CRAFT_PARTS_INFORMATION_DIR =
        CRAFT_PARTS_MASTER_DIR + "/CraftParts/PartsInformations";
    static inline const std::string CRAFT_PARTSCATEGORY_INFORMATION_DIR =
        CRAFT_PARTS_MASTER_DIR + "/CraftParts/Category";
};

}  // namespace velmor::brix::constants

namespace velmor::physics::data {

/// The folders and files of stages and questions.
struct CompositionConstants {
    using Project = karst::resman::constants::AssetInformationConstants;
    using Path = std::filesystem::path;

    static inline const Path kProject = Project::ORBOASSETS_BASEDIR_IN_PROJECT;
    static inline const Path kSources = kProject / "CompositionData";
    static inline const Path kSheets = kProject / "XLSMigration";
    static inline const Path kXml = kProject / "XML";
    static inline const Path kRecords = Project::ASSETINFO_DL_DATA_BASEDIR_IN_PROJECT;
    // The conversion to Path makes the / after it join folders with a separator.
    static inline const Path kData =
        Path(Project::ASSET_DL_DATA_BASEDIR_IN_PROJECT) / "ScriptableObject/CompositionData";

    // The same file that Stage(0) names, so id 0 belongs to the new stage.
    static inline const Path kNewStage = kData / "Stage/Stage_000000.asset";
    static inline const Path kNewQuestion = kData / "Question/Question_000000.asset";
    static inline const Path kNewTutorial = kData / "Tutorial/Tutorial_000000.asset";
    static inline const Path kNewUnlockCondition = kData / "UnlockCondition/Unlock_Stage_000000.asset";
    static inline const Path kNewExtUnlockCondition = kData / "ExtUnlockCondition/00_NewCondition.asset";
    static inline const Path kNewComposition = kData / "Composition/New_Composition.asset";

    // The id is not padded here: 7 gives Question7.asset.
    static Path QuestionRecord(int id) { return kRecords / fmt::format("Question/Question{}.asset", id); }
    // The width is a minimum: 7 gives sprite_thumb_no0007.asset, while 12345 keeps all its digits.
    static Path ThumbnailRecord(int id) { return kRecords / fmt::format("Sprite/sprite_thumb_no{:04}.asset", id); }
    static Path Stage(int id) { return kData / fmt::format("Stage/Stage_{:06}.asset", id); }
    static Path Tutorial(const std::string& platform) { return kData / "Tutorial" / (platform + ".asset"); }
    // Each platform has a folder with a file for each stage, whereas Tutorial has one file for
    // each platform.
    static Path UnlockCondition(const std::string& platform, int stage) {
        return kData / "UnlockCondition" / platform / fmt::format("Unlock_Stage_{:06}.asset", stage);
    }

    // Only logs, so the caller is not told whether a file was missing. This overload of exists
    // throws filesystem_error when the check itself fails, as opposed to the file being absent.
    static void WarnOfMissing(const std::vector<Path>& files) {
        for (const Path& file : files)
            if (!std::filesystem::exists(file)) Log::Warning("{}: NOT FOUND", file.string());
    }
};

struct ExtUnlockCondition : DataObject {
    enum class Condition { SNS_5Posts };

    std::string itemName, displayedItemName;
    Condition condition = Condition::SNS_5Posts;
    Color frameColor = Color::Hex(0x000000);
    std::string topDescription, bottomDescription;
    std::shared_ptr<karst::resman::res::AssetInformation> thumbnail;
};

}  // namespace velmor::physics::data
