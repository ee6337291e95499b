#pragma once

#include "online/connectors/scene_connector.h"
#include "online/records/craft_slot_data.h"

/// The main menu's exchanges with the server about the player's slots. A change is made to the selected slot, whose
/// record then takes the server's answer; every outcome is told to the player here.
class CraftInformationConnecter final : public SceneConnector<CraftInformationConnecter> {
public:
    static constexpr char kName[] = "CraftInformationConnecter";

    /// Fills the craft page.
    static void StartGetCraftList();
    /// As the first half of a release, a success changes and shows nothing.
    static void StartUpdataCraftInformation(const std::string& _title, int32_t _categoryID, const std::string& _comment,
                                            bool _isRelase);
    /// Sends the information and, if that is accepted, makes the craft public.
    static void StartReleaseCraftData(const std::string& _title, int32_t _tag, const std::string& _comment);
    /// Makes the craft private.
    static void StartCloseCraftData();

private:
    static Task GetCraftList();
    static Task UpdataCraftInformation(CraftDataCommentary _infoData, bool _isRelase, const Action& _onAccepted = {});
    static Task ReleaseCraftDataStep(CraftDataCommentary _infoData);
    static Task ReleaseCraftData();
    static Task CloseCraftData();
    template <class API>
    static Task ChangeVisibility(const Action& _showNotice);
};
