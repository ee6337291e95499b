/*
 * Moves the craft document between the editor and a slot on the server, and checks its texts for
 * banned words. The static entry points start tasks on the scene's instance, and the answer
 * handlers then apply the result or show a dialog. The list of texts and the failure flag are
 * shared between the start of a check and its task, so a new check resets both. The two kinds of
 * upload run through one template, which records the id and title of a success for later reading.
 */
#include "online/connectors/craft_data_connect_loader.h"

#include "app/state/scene_vurizoz_data.h"
#include "craft/craft_state_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/manager/physics_personal_manager.h"
#include "craft/tags.h"
#include "editor/craft_bgm_manager.h"
#include "editor/screens/craft_mode_ui_manager.h"
#include "online/banned_word_notice.h"
#include "online/webapi/account_endpoints.h"
#include "online/webapi/craft_endpoints.h"

using namespace velmor::physics::craft;
using namespace velmor::physics::craft::webapi;

namespace {

void UpdateEditorButtons() {
    CraftModeUIManager::CheckUseSelectUI();
    CraftModeUIManager::CheckGotoPysics();
}

// Falls back to the default music both when the craft has none and when its music cannot be
// parsed, so a bad entry does not keep the craft from opening. Success leaves through the return
// inside the try block.
void PlayMusic(const Json& bgmInfo) {
    try {
        if (!bgmInfo.is_null()) return CraftBGMManager::ParseFromJSON(bgmInfo);
    } catch (const JsonError& error) {
        Log::Warning("The craft's music cannot be read: {}", error.what());
    }
    CraftBGMManager::Instance()->StartPlayDefault();
}

// The document becomes the edit data first, because the later call that loads the parts list is
// not handed the document.
void OpenInEditor(const std::shared_ptr<PartsStorageManager>& document) {
    PhysicsPersonalManager::UpDateEditData(document);
    UpdateEditorButtons();
    (*SceneVurizozData::SlotData)->AppVersion = document->Appversion();
    PartsManager::LoadCraftPartsList();
    PlayMusic(document->BgmInfo());
}

void OpenEmptyEditor() {
    CraftStateManager::SetPlayMode(PLAY_MODE::CRAFT);
    UpdateEditorButtons();
}

/// The server may have stored an upload whose answer never came. A slot that was empty can then hold nothing but this
/// craft, and must not refuse it from now on.
void ClaimSlotIfUnanswered(int32_t code) {
    // These codes leave it unknown whether the craft was stored. After a definite refusal, such as
    // a banned word, the flag stays as it is, and so it does when editing started in another mode.
    const bool isUnanswered = code == BrixWebApiErrorCode::ERROR_HTTP_TIMEOUT ||
                              code == BrixWebApiErrorCode::ERROR_HTTP_CONNECTION ||
                              code == BrixWebApiErrorCode::ERROR_PARSE_RESPONSE;
    if (isUnanswered && CraftStateManager::CraftStartMode() == PLAY_MODE::CRAFT)
        *SceneVurizozData::IsSlotDataOverwrite = true;
}

}  // namespace

void CraftDataConnectLoader::StartDownloadOwnCraftData(int32_t _slotNo) {
    Instance()->StartTask(Instance()->DownloadOwnCraftData(_slotNo));
}

// The texts are gathered before the task starts. Without a document or parts the list stays empty,
// and `_afterProcess` then runs without a single request.
void CraftDataConnectLoader::StartCheckNgword(Action _afterProcess) {
    CraftDataConnectLoader& self = *Instance();
    self.m_IsNgWorFailed = false;
    self.m_NgwordCheckList.clear();
    if (const auto document = PhysicsPersonalManager::EditData(); document && document->PartsNum() > 0)
        self.ListUpCheckList(document->PartsList());
    self.StartTask(self.CheckNgwordList(std::move(_afterProcess)));
}

void CraftDataConnectLoader::StartUploadCraftDataBeforeCheckAlreadyUpload(bool _public, Action _successfulAfter,
                                                                          Action _failAfter, bool _overwrite) {
    Instance()->StartTask(Instance()->UploadCraftDataBeforeCheckAlreadyUpdate(_public, std::move(_successfulAfter),
                                                                              std::move(_failAfter), _overwrite));
}

void CraftDataConnectLoader::StartUploadCraftData(bool _public, Action _successfulAfter, Action _failAfter) {
    Instance()->StartTask(Instance()->UploadCraftData(_public, std::move(_successfulAfter), std::move(_failAfter)));
}

Task CraftDataConnectLoader::DownloadOwnCraftData(int32_t _slotNo) {
    BrixWebApiDownloadOwnSlotRequest request;
    request.SlotNo = _slotNo;
    return CallWebApi<BrixWebApiDownloadOwnSlot>(request, kIndicator, [](const auto& answer) {
        if (answer.GetLastErrorCode() == ErrorCode::OK) return OpenInEditor(answer.CraftData);
        // What is built in the empty editor must not replace the stored craft.
        *SceneVurizozData::IsSlotDataOverwrite = false;
        DialogManager::StartDialogCommon("クラフトデータのダウンロードに\n失敗しました", OpenEmptyEditor, "OK");
    });
}

// Calls itself for groups, so texts in nested groups are found as well. A text A followed by a
// group of B and C gives the list A, B, C.
void CraftDataConnectLoader::ListUpCheckList(const DeployParts::List& _records) {
    for (const auto& record : _records) {
        if (record->PartsTag() == define::Tag::TAG_TEXT_OBJECT) m_NgwordCheckList.push_back(record->TextMessage());
        if (record->PartsTag() == define::Tag::TAG_GROUP) ListUpCheckList(record->GroupList());
    }
}

Task CraftDataConnectLoader::CheckNgwordList(Action _afterProcess) {
    // Walks a copy, because another check started while this one waits would clear and refill the
    // member list under the loop.
    for (const std::string& text : std::vector(m_NgwordCheckList)) {
        // The requests go out with kNoIndicator, so the busy indicator is raised here, and nothing
        // in this loop closes it after a success.
        DialogManager::StartConnectting();
        co_await CheckNgword(text);
        // The first text that fails ends the check: if the second of three is refused, the third
        // is not sent and `_afterProcess` does not run.
        if (m_IsNgWorFailed) co_return;
    }
    if (_afterProcess) _afterProcess();
}

Task CraftDataConnectLoader::CheckNgword(std::string _text) {
    BrixWebApiCheckNgwordRequest request;
    request.CheckText = std::move(_text);
    return CallWebApi<BrixWebApiCheckNgword>(request, kNoIndicator, [this](const auto& answer) {
        const int32_t code = answer.GetLastErrorCode();
        if (code == ErrorCode::OK) return;
        // Set for every code but OK, so a lost connection stops the check just as a banned word
        // does.
        m_IsNgWorFailed = true;
        if (code == ErrorCode::ERROR_NG_WORD) return ShowBannedWord();
        DialogManager::StartDialogCommon(fmt::format("失敗しました。\nエラーコード：{}", code), {}, "OK");
    });
}

template <class API>
Task CraftDataConnectLoader::Upload(RequestOf<API> _request, bool _public, Action _successfulAfter, Action _failAfter) {
    // Depends on the request type alone: true if it has an OverWriteFlag. It decides whether the
    // answer that the slot is taken gets a message of its own.
    constexpr bool kMayRefuseSlot = requires { _request.OverWriteFlag; };
    // Reset before anything can fail, so that the getters do not return the result of an earlier
    // upload after a failure.
    m_LastUploadCraftID = -1;
    m_LastUploadCraftDataTitle.clear();
    const auto document = PhysicsPersonalManager::EditData();
    if (!document) co_return ShowUploadFailure(ErrorCode::ERROR_CLIENT_EXCEPTION, kMayRefuseSlot, _failAfter);

    _request.SlotNo = *SceneVurizozData::SelectSaveSlotID;
    _request.CraftData = document;
    _request.PublicFlag = _public;
    // Capturing by reference works only because the call is awaited here: the document and the
    // callbacks live in this coroutine's frame until the answer has been handled. Returning the
    // task instead would leave the references dangling.
    co_await CallWebApi<API>(_request, kIndicator, [&](const auto& answer) {
        const int32_t code = answer.GetLastErrorCode();
        ClaimSlotIfUnanswered(code);
        if (code != ErrorCode::OK) return ShowUploadFailure(code, kMayRefuseSlot, _failAfter);
        // Id and title are stored before `_successfulAfter` runs, so that it can already read them
        // through the static getters.
        m_LastUploadCraftID = answer.CraftID;
        m_LastUploadCraftDataTitle = document->TitleText();
        if (_successfulAfter) _successfulAfter();
    });
}

Task CraftDataConnectLoader::UploadCraftDataBeforeCheckAlreadyUpdate(bool _public, Action _successfulAfter,
                                                                     Action _failAfter, bool _overwrite) {
    BrixWebApiUploadCraftDataBeforeCheckAlreadyUpdateRequest request;
    // Only the flag is set here, as Upload fills in the slot, the craft and the visibility.
    request.OverWriteFlag = _overwrite;
    return Upload<BrixWebApiUploadCraftDataBeforeCheckAlreadyUpdate>(request, _public, std::move(_successfulAfter),
                                                                     std::move(_failAfter));
}

Task CraftDataConnectLoader::UploadCraftData(bool _public, Action _successfulAfter, Action _failAfter) {
    return Upload<BrixWebApiUploadCraftData>({}, _public, std::move(_successfulAfter), std::move(_failAfter));
}

// Only the last branch passes on `_failAfter`. ERROR_QUESTION_EXISTS ends there too if the request
// had no overwrite flag, since advice to choose another slot would not fit an upload that replaces
// the contents. A banned word leads on to the upload check dialog instead.
void CraftDataConnectLoader::ShowUploadFailure(int32_t _code, bool _mayRefuseSlot, const Action& _failAfter) {
    if (_code == ErrorCode::ERROR_NG_WORD)
        ShowBannedWord(DialogManager::StartDialogCheckUpload);
    else if (_code == ErrorCode::ERROR_QUESTION_DATA_SIZE)
        DialogManager::StartDialogCommon(
            "配置されているパーツの数が\n上限を超えています。\nパーツ数を減らしてください。", {}, "とじる");
    else if (_code == ErrorCode::ERROR_QUESTION_EXISTS && _mayRefuseSlot)
        DialogManager::StartDialogCommon("このスロットには既に問題が作られています。\n別のスロットを選択して下さい。",
                                         {}, "とじる");
    else
        DialogManager::StartDialogCommon("アップロードに失敗しました。", _failAfter, "OK");
}
