#pragma once

#include "craft/records/deploy_parts.h"
#include "online/connectors/scene_connector.h"

/// The editor's exchanges with the server: the current craft document comes from the selected slot and goes to it.
/// Every failure is told to the player here.
class CraftDataConnectLoader final : public SceneConnector<CraftDataConnectLoader> {
public:
    static constexpr char kName[] = "CraftDataConnectLoader";

    /// Builds the slot's craft in the editor.
    static void StartDownloadOwnCraftData(int32_t _slotNo);
    /// Runs `_afterProcess` if no text part holds a banned word. That must replace or close the busy indicator.
    static void StartCheckNgword(Action _afterProcess);
    /// `_failAfter` follows only a failure that has no message of its own.
    static void StartUploadCraftDataBeforeCheckAlreadyUpload(bool _public, Action _successfulAfter, Action _failAfter,
                                                             bool _overwrite);
    /// Replaces whatever the slot holds.
    static void StartUploadCraftData(bool _public, Action _successfulAfter, Action _failAfter);

    /// -1 and empty unless the scene's latest upload succeeded.
    static int64_t LastUploadCraftID() { return Instance()->m_LastUploadCraftID; }
    static std::string LastUploadCraftDataTitle() { return Instance()->m_LastUploadCraftDataTitle; }

private:
    Task DownloadOwnCraftData(int32_t _slotNo);
    void ListUpCheckList(const velmor::physics::craft::DeployParts::List& _records);
    Task CheckNgwordList(Action _afterProcess);
    Task CheckNgword(std::string _text);
    Task UploadCraftDataBeforeCheckAlreadyUpdate(bool _public, Action _successfulAfter, Action _failAfter,
                                                 bool _overwrite);
    Task UploadCraftData(bool _public, Action _successfulAfter, Action _failAfter);
    template <class API>
    Task Upload(RequestOf<API> _request, bool _public, Action _successfulAfter, Action _failAfter);
    static void ShowUploadFailure(int32_t _code, bool _mayRefuseSlot, const Action& _failAfter);

    int64_t m_LastUploadCraftID = -1;
    std::string m_LastUploadCraftDataTitle;
    bool m_IsNgWorFailed = false;
    std::vector<std::string> m_NgwordCheckList;
};
