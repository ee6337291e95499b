/*
 * Fetches the list of slots for the menu and sends changes to the selected craft. A change takes
 * the craft's id from the shared slot data when its request is built, and a success writes the
 * answer back to that same record before the page is refreshed and a notice is shown. A release
 * chains two calls, and the second is sent only after the first has been accepted.
 */
#include "online/connectors/craft_information_connecter.h"

#include "app/state/scene_vurizoz_data.h"
#include "online/banned_word_notice.h"
#include "online/webapi/craft_endpoints.h"
#include "shell/menu/menu_page_craft.h"

using namespace velmor::physics::craft::webapi;

namespace {

// The shared slot data must hold a record by now, because its CraftID is read here, before the
// request goes out.
template <class API>
RequestOf<API> ForSelectedCraft() {
    RequestOf<API> request;
    request.CraftID = (*SceneVurizozData::SlotData)->CraftID;
    return request;
}

// A failure shows its code and returns early, so the record and the page keep their old state and
// `showNotice` does not run.
void ShowOutcome(const SlotDataResponse& answer, const Action& showNotice) {
    if (const int32_t code = answer.GetLastErrorCode(); code != BrixWebApiErrorCode::OK)
        return DialogManager::StartDialogCommon(fmt::format("更新できませんでした{}", code), {}, "OK");
    (*SceneVurizozData::SlotData)->UpDataSlotData(answer.CraftSlotData);
    MenuPageCraft::UpDateSaveSlot();
    showNotice();
}

}  // namespace

void CraftInformationConnecter::StartGetCraftList() { Instance()->StartTask(GetCraftList()); }

void CraftInformationConnecter::StartUpdataCraftInformation(const std::string& _title, int32_t _categoryID,
                                                            const std::string& _comment, bool _isRelase) {
    Instance()->StartTask(UpdataCraftInformation({{}, _title, _categoryID, _comment}, _isRelase));
}

void CraftInformationConnecter::StartReleaseCraftData(const std::string& _title, int32_t _tag,
                                                      const std::string& _comment) {
    Instance()->StartTask(ReleaseCraftDataStep({{}, _title, _tag, _comment}));
}

void CraftInformationConnecter::StartCloseCraftData() { Instance()->StartTask(CloseCraftData()); }

Task CraftInformationConnecter::GetCraftList() {
    return CallWebApi<BrixWebApiGetCraftList>({}, kIndicator, [](const auto& answer) {
        if (answer.GetLastErrorCode() != ErrorCode::OK)
            return DialogManager::StartDialogCommon("リストの取得に失敗しました。", {}, "OK");
        MenuPageCraft::SetPage(answer.CraftPageCount, answer.CraftSlotDataList);
    });
}

Task CraftInformationConnecter::UpdataCraftInformation(CraftDataCommentary _infoData, bool _isRelase,
                                                       const Action& _onAccepted) {
    auto request = ForSelectedCraft<BrixWebApiUpdateCraftInformation>();
    request.CraftUpdateData = std::move(_infoData);
    // Captures by copy, because this function is no coroutine: it returns the task at once, and
    // `_onAccepted` may refer to a temporary that is gone when the answer comes.
    return CallWebApi<BrixWebApiUpdateCraftInformation>(request, kIndicator, [=](const auto& answer) {
        const int32_t code = answer.GetLastErrorCode();
        if (code == ErrorCode::ERROR_NG_WORD) return ShowBannedWord(DialogManager::StartDialogInfoEdit);
        // With `_isRelase` set this runs only for a failure, where ShowOutcome returns before it
        // reaches the notice about updated information. A successful release is reported by the
        // second call instead.
        if (code != ErrorCode::OK || !_isRelase) ShowOutcome(answer, DialogManager::StartDialogUpdatedInformation);
        if (code == ErrorCode::OK && _onAccepted) _onAccepted();
    });
}

Task CraftInformationConnecter::ReleaseCraftDataStep(CraftDataCommentary _infoData) {
    bool isAccepted = false;
    // The flag may be captured by reference since it lives in this coroutine's frame during the
    // wait. It stays false after any failure, which the player has then already been told.
    co_await UpdataCraftInformation(std::move(_infoData), true, [&] { isAccepted = true; });
    if (isAccepted) co_await ReleaseCraftData();
}

// Making a craft public and making it private differ only in the endpoint and the notice, so both
// share this path.
template <class API>
Task CraftInformationConnecter::ChangeVisibility(const Action& _showNotice) {
    return CallWebApi<API>(ForSelectedCraft<API>(), kIndicator,
                           [=](const auto& answer) { ShowOutcome(answer, _showNotice); });
}

Task CraftInformationConnecter::ReleaseCraftData() {
    return ChangeVisibility<BrixWebApiReleaseCraftData>(DialogManager::StartDialogFixedUpload);
}

Task CraftInformationConnecter::CloseCraftData() {
    return ChangeVisibility<BrixWebApiCloseCraftData>(DialogManager::StartDialogClosedCraftData);
}
