/*
 * Connects the option page's controls to sound, mail, dialogs and links. Volume changes take
 * effect at once but are stored only by SaveVolume, which the page's host calls before it destroys
 * the page.
 */
#include "shell/pages/option_page_manager.h"

#include "app/bridges/sns_manager.h"
#include "app/dialogs/dialog_manager.h"
#include "app/sound_manager.h"
#include "engine/io/settings.h"
#include "online/webapi/messages.h"
#include "online/webapi/preference.h"
#include "platform/links.h"
#include "resman/asset_util.h"
#include "shell/title/title_manager.h"

using namespace velmor::physics::craft::webapi;

namespace {

// Empties the download folder and goes back to the title, whose start-up fetches the files that
// differ. A folder that does not exist is no error, and a failed deletion is logged without
// holding up the restart.
void DownloadAgain() {
    const std::filesystem::path folder = karst::resman::util::AssetUtil::GetDownloadedAssetPath();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (error) Log::Error("Cannot delete {}: {}", folder.string(), error.message());
    TitleManager::Restart();
}

}  // namespace

void OptionPageManager::GetVolumeSlider() {
    m_BGMVolume->SetValue(SoundManager::GetBGMVolume());
    m_SEVolume->SetValue(SoundManager::GetSEVolume());
    // Cleared last, so that a change handler set off by SetValue cannot mark the volumes as
    // changed by the player.
    m_IsChnageVolume = false;
}

void OptionPageManager::SaveVolume() const {
    // The flag stays set here; GetVolumeSlider clears it when the page is next shown.
    if (m_IsChnageVolume) SoundManager::SaveVolume();
}

void OptionPageManager::ChangeBGMVolume() {
    SoundManager::ChangeBGMVolume(m_BGMVolume->Value());
    m_IsChnageVolume = true;
}

void OptionPageManager::ChangeSEVolume() {
    SoundManager::ChangeSEVolume(m_SEVolume->Value());
    m_IsChnageVolume = true;
}

// Opens a message with blank lines for the player's text above the device details. Without a
// stored display id that field is left empty.
void OptionPageManager::PushFeedback() {
    using Header = WebApiCommonHeader;
    SoundManager::PlaySE(SoundManager::kButtonSE);
    // The display id, since whoever reads the UUID itself could sign in with it.
    const std::string body = fmt::format(
        "お問い合わせ内容:\n\n\n\n以下はそのまま送信してください\nUUID:{}\nApp Version:{}\nPlatform:{}\nOS:{}\n"
        "OS Version:{}\nDevice Name:{}\n",
        BrixWebApiPreference::DisplayId().value_or(""), Header::AppVersion(), Header::PlatformName(), Header::OsName(),
        Header::OsVersion(), Header::DeviceName());
    SNSManager::SendFeedback("[Brix] 問い合わせ", Settings::Get("links.support_address"), body);
}

void OptionPageManager::PushReDownload() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    // Only YES leads to DownloadAgain; NO has an empty callback, so nothing is deleted.
    DialogManager::StartDialogCommon(
        "通信による追加データのダウンロードが正常に\n完了しなかったことで画像表示や音楽再生が\n正しく行われない場合、\n"
        "その再ダウンロードを行うことが出来ます。\n実行するとアプリが再起動し、\nデータの再ダウンロードが行われます。\n"
        "\n"
        "追加データの再ダウンロードを行いますか？",
        {}, {}, DownloadAgain, "YES", [] {}, "NO");
}

void OptionPageManager::PushCangeDevice() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    DialogManager::StartDialogCreateHandoffCode();
}

void OptionPageManager::PushOffcial() { SoundManager::PlaySE(SoundManager::kButtonSE); }

// Takes the name of a setting, not an address.
void OptionPageManager::OpenLink(std::string_view _setting) {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    platform::Links::OpenSetting(_setting);
}
