/*
 * Issues a code for handing over an account and, on the receiving device, redeems one. Redeeming
 * takes two calls: the first stores the new identity on this device, and the second asks the
 * server to finish. A failure of the second does not undo the first. The handle of the running
 * task and the finish flag let other code follow the progress.
 */
#include "online/connectors/handoff_code_connector.h"

#include "app/state/game_data.h"
#include "online/webapi/account_endpoints.h"
#include "online/webapi/preference.h"
#include "shell/title/rule_consent.h"
#include "shell/title/title_manager.h"

using namespace velmor::physics::craft::webapi;
using Code = BrixWebApiErrorCode;

namespace {

bool TakeOver(const BrixWebApiHandOffResponse& answer) {
    const int32_t code = answer.GetLastErrorCode();
    if (code != Code::OK) {
        // Only ERROR_BAD_REQUEST is reported as an invalid code, and other failures get a general
        // message. Either way, closing the dialog leads back to the input of a code.
        DialogManager::StartDialogCommon(
            code == Code::ERROR_BAD_REQUEST ? "無効な引き継ぎコードです" : "[引き継ぎエラー]",
            DialogManager::StartDialogInputHandoffCode, "とじる");
        return false;
    }
    BrixWebApiPreference::SetIdentity(answer.UserId, answer.UUID, answer.DisplayId);
    RuleConsent::Give({});
    // A code that this device issued belongs to the account it has just given up, also when finishing fails.
    GameData::SetTransferId({});
    return true;
}

void Finish(const BrixWebApiFinishHandOffResponse& answer) {
    const int32_t code = answer.GetLastErrorCode();
    if (code == Code::OK) {
        TitleManager::SetIsHandoffReset(true);
        GameData::SetTransferId({});
    } else if (code == Code::ERROR_SERVER_EXCEPTION || code == Code::ERROR_SERVER_MAINTENANCE) {
        // The server answered that it could not finish now; the title sends this again at every start.
        const BrixWebApiFinishHandOffRequest pending;
        BrixWebApiPreference::SerializeWebApi(&pending, GameData::FINISH_HANDOFF);
    }
}

}  // namespace

Task HandoffCodeConnector::CreateHandoffCode() {
    return CallWebApi<BrixWebApiCreateHandOffCode>({}, kIndicator, [](const auto& answer) {
        if (answer.GetLastErrorCode() != Code::OK)
            return DialogManager::StartDialogCommon("引き継ぎIDの発行に失敗しました", {}, "とじる");
        GameData::SetTransferId(answer.HandOffCode);
        DialogManager::StartDialogShowHandoffCode();
    });
}

void HandoffCodeConnector::StartHandoff(std::string _handoffCode) {
    const Ref<HandoffCodeConnector> connector = Instance();
    // The handle is kept because IsHandoffRunning reads its answer from it.
    connector->m_Handoff = connector->StartTask(connector->Handoff(std::move(_handoffCode)));
}

Task HandoffCodeConnector::Handoff(std::string _handoffCode) {
    m_IsHandoffFinish = false;
    DialogManager::StartConnectting();

    BrixWebApiHandOffRequest request;
    request.HandOffCode = std::move(_handoffCode);
    bool isTaken = false;
    co_await CallWebApi<BrixWebApiHandOff>(request, kNoIndicator,
                                           [&](const auto& answer) { isTaken = TakeOver(answer); });
    // TakeOver has already shown the failure, so only the indicator raised above is left to close.
    // The finish flag stays false.
    if (!isTaken) co_return DialogManager::CloseConnecting();

    co_await CallWebApi<BrixWebApiFinishHandOff>({}, kNoIndicator, Finish);
    m_IsHandoffFinish = true;
    // On the title the indicator and any held dialog are left as they are. Elsewhere both are
    // cleared before the title restarts.
    if (TitleManager::IsShowing()) co_return;

    DialogManager::RemoveHoldDialog();
    DialogManager::CloseConnecting();
    TitleManager::Restart();
}
