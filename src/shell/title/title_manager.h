#pragma once

#include "engine/prelude.h"
#include "engine/ui/graphic.h"

class ResourceDownloader;

/// The title scene. Its start-up settles the account, asks the server what the game needs to know and brings the
/// downloaded content up to date; then the trigger "Start" of the animator beside it lets the player tap.
class TitleManager final : public Component {
public:
    static constexpr char kScene[] = "00_Title";

    Ref<ui::Text> m_AppVersionText;

    static bool IsShowing() { return bool(m_Instance); }
    /// Fades out, from any scene, into a new start-up.
    static void Restart();
    static void SetIsHandoffReset(bool _isReset);
    /// Registers the name of a new player, and goes on to the menu.
    static void StartUserNameUpDate(const std::string& _userName);

    void GotoMainMenu();
    void OpenTitle() {}

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    using Phase = std::function<Task(std::function<void(bool)>)>;

    Task InitializeProcess();
    Task SyncICloudData();
    /// Sets m_IsStopped when the start-up must not go on.
    Task SettleAccount();
    Task AskForHandoffCode();

    /// Each of these calls, if it fails, tells the player and sets m_IsWebapiFailed.
    Task ExecRegisterUserAccount();
    Task ExecAuthUserAccount();
    Task ExecGetMasterVersion();
    Task ExecGetAssetBundleBaseURL();
    Task ExecGetCategoryTagList();
    Task GetUserData();
    bool Succeeded(int32_t _code);

    Task ShowUpdateAnnounceDialog();
    Task ExecFinishHandOff();
    Task ExecUpDataUserInformation(const std::string& _userName);

    Task DownloadAction();
    Task ConfirmDownload(int64_t _bytes);
    /// Runs a phase of the download until it succeeds, showing the indicator again after each error.
    Task Repeat(Phase _phase, void (*_showIndicator)());
    void OnPhaseFinished(bool result) { m_IsDone = result; }
    Task DisplayErrorDialog();
    static void DeleteThumbnailCache();

    static inline Ref<TitleManager> m_Instance;
    bool m_IsWebapiFailed = false, m_IsStopped = false;
    bool m_IsRuleConsent = false;
    Ref<ResourceDownloader> m_Downloader;
    bool m_IsDone = false, m_ShowProgress = false, m_ShowDownloadCautionDialog = false;
    bool m_IsHandoffReset = false;
};
