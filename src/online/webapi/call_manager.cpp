#include "online/webapi/call_manager.h"

#include "app/dialogs/dialog_manager.h"

using namespace velmor::physics::craft::webapi;

namespace {

/// Opens a dialog, giving it actions for yes and no, and waits for one to run. Another call's dialog or indicator may
/// push it aside unanswered; it is then opened again when that has gone.
Task Ask(std::function<void(Action yes, Action no)> open, std::function<void(bool)> result) {
    const auto answer = std::make_shared<std::optional<bool>>();
    while (true) {
        open([answer] { *answer = true; }, [answer] { *answer = false; });
        // Only the dialog's actions share the answer, and they go with the dialog.
        while (!*answer && answer.use_count() > 1) co_await NextFrame();
        if (*answer) co_return result(*answer == true);
        // A frame without any dialog lets the other call end first.
        do {
            co_await WaitUntil(DialogManager::IsClose);
            co_await NextFrame();
        } while (!DialogManager::IsClose());
    }
}

Task CloseIndicator() {
    while (!DialogManager::IsClose()) {
        DialogManager::CloseConnecting();
        co_await NextFrame();
    }
}

}  // namespace

Ref<WebApiCallManager> WebApiCallManager::Instance() {
    if (!m_Instance) m_Instance = Object::FindComponent<WebApiCallManager>();
    return m_Instance;
}

void WebApiCallManager::OnCreate() {
    if (Instance().get() == this)
        object()->KeepAcrossScenes();
    else
        Destroy(object());
}

Task WebApiCallManager::Run(Ref<WebApiBase> api, bool enableRetry, bool isViewConnecting) {
    bool isExec = true;
    const Result setExec = [&isExec](bool again) { isExec = again; };
    while (std::exchange(isExec, false) && api) {
        if (isViewConnecting) DialogManager::StartConnectting();
        // Shared, because the endpoint's task may outlive this one.
        const auto code = std::make_shared<int32_t>(BrixWebApiErrorCode::OK);
        co_await Instance()->StartTask(
            api->Execute([code](const WebApiResponse& response) { *code = response.GetLastErrorCode(); }));
        if (isViewConnecting) co_await CloseIndicator();
        if (*code == BrixWebApiErrorCode::OK) break;

        Log::Info("*** GET_LAST_ERROR_CODE : {}", *code);
        if (*code == BrixWebApiErrorCode::ERROR_SERVER_MAINTENANCE) {
            co_await ShowSingleButtonDialog(setExec, "申し訳ありません。\n現在サーバーメンテナンス中です。");
            Scenes::Quit();
        } else if (*code == BrixWebApiErrorCode::ERROR_HTTP_TIMEOUT && enableRetry) {
            co_await ShowRetryDialog(setExec);
        }
    }
}

Task WebApiCallManager::ShowRetryDialog(Result _result) {
    const auto open = [](const Action& yes, const Action& no) {
        DialogManager::StartDialogCommon("通信エラーが発生しました。\nリトライしますか？？", {}, {}, yes,
                                         RETRY_BUTTON_YES_STRING, no, RETRY_BUTTON_NO_STRING);
    };
    return Ask(open, std::move(_result));
}

Task WebApiCallManager::ShowSingleButtonDialog(Result _result, const std::string& _msg) {
    return Ask(
        [_msg](const Action&, const Action& no) { DialogManager::StartDialogCommon(_msg, no, SINGLE_BUTTON_STRING); },
        std::move(_result));
}
