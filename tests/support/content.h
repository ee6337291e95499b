#pragma once

#include <filesystem>

#include "craft/catalogue/craft_parts_master.h"
#include "driver/driver.h"
#include "resman/asset_load_manager.h"

/// The folder into which the build puts the game's content.
std::filesystem::path BuiltContent();

/// Leaves the running application as the start-up download would, at once and without a server: the built content
/// is in the download root, and the load manager knows its bundles and its manifest. Call it again after a restart.
void InstallContent();

/// Runs frames until the record's load has finished. The reference is never given back.
std::shared_ptr<karst::resman::res::GameAsset> LoadAsset(Driver& driver,
                                                         const karst::resman::res::AssetInformation& record);

/// These two need InstallContent.
std::shared_ptr<velmor::brix::CraftPartsMaster> LoadPartsCatalogue(Driver& driver);
/// A new instance of a part type's model.
Ref<Object> MakeModel(Driver& driver, const std::string& uuid);
