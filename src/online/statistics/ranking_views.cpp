/*
 * Fills the statistics page's two views from the server's records. RankingUserData rebuilds its
 * counter rows at each InitData. RankingCraftData makes a row for each craft and queues it, and
 * FetchThumbnails works through that queue from the front, one request at a time. The queue is a
 * member and not a local, so a later pass can go on where a stopped one left off.
 */
#include "online/statistics/ranking_views.h"

#include "app/dialogs/dialog_manager.h"
#include "app/sound_manager.h"
#include "app/widgets/user_data_item.h"
#include "craft/resource_paths.h"
#include "engine/render/sprite.h"
#include "online/display_text.h"
#include "online/webapi/call_web_api.h"
#include "online/webapi/craft_endpoints.h"

using namespace velmor::physics::craft;
using namespace velmor::physics::craft::webapi;

namespace {

// Gives "04/01(水) 09:30" for "2026-04-01 09:30:00". A text that is not a time gives an empty
// string, not the 1970 of GetCreatedAtDateTime.
std::string DateOf(const CraftDetailData& craft) {
    const auto time = DateTimeExtention::Parse(craft.CreatedAt);
    if (!time) return {};
    return fmt::format("{}({}) {}", DateTimeExtention::Format(*time, "%m/%d"), DateTimeExtention::GetDayOfWeekJP(*time),
                       DateTimeExtention::Format(*time, "%H:%M"));
}

}  // namespace

void RankingUserData::InitData(const UserData& _userData) {
    // Kept for GetUserName and for sharing, which run long after the answer is gone.
    m_UserData = _userData;
    m_NameText->text = _userData.Name;
    m_UserIDText->text = std::to_string(_userData.UserID);

    // InitData runs again after a rename; without this the seven counters would be listed twice.
    for (const Ref<Object>& row : m_DataListView->content->object()->Children()) Destroy(row);
    const std::pair<const char*, int32_t> counters[] = {
        {"アップロード回数", _userData.UploadCount},   {"公開問題数", _userData.ReleaseCount},
        {"プレイされた回数", _userData.PlayCount},     {"クリアされた回数", _userData.ClearCount},
        {"マイリスト登録回数", _userData.MylistCount}, {"「いいね」された数", _userData.ThumbsupCount},
        {"フォロワー人数", _userData.FollowedCount}};
    for (const auto& [title, count] : counters)
        UserDataItem::LoadPrefab(m_DataListView->content, title, GroupedText(count), "");
    m_IsInitialized = true;
}

void RankingUserData::OnPressShare() const {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    DialogManager::StartDialogShareUserInfo(m_UserData.Name, m_UserData.UploadCount, m_UserData.ThumbsupCount);
}

Ref<CraftDataItem> CraftDataItem::LoadPrefab(Ref<ui::Area> _parant, Detail _detailData) {
    const auto row =
        Instantiate(define::MenuPrefabPath::RANKING_CRAFT_DATA_ITEM, _parant->object())->Get<CraftDataItem>();
    row->SetParam(std::move(_detailData));
    Log::Info("GET00");
    return row;
}

void CraftDataItem::SetParam(Detail _detailData) {
    m_DetailData = std::move(_detailData);
    const CraftDetailData& craft = *m_DetailData;
    m_Title->text = craft.Title;
    m_Date->text = DateOf(craft);
    m_MylistCount->text = GroupedText(craft.MylistCount);
    m_ThumsupCount->text = GroupedText(craft.ThumbsupCount);
    m_PlayCount->text = fmt::format("{} ({}%)", GroupedText(craft.PlayedCount), GroupedText(craft.GetClearRate(), 2));
    m_Star->SetLevel(craft.StarAggregated);
    // May be null, in which case the row goes on loading until FetchThumbnails brings a picture.
    SetThumbnail(craft.Thumbnail.get());
}

// Touches the widgets only once the picture has loaded. The pointer is used during the call and
// not kept, so the caller may drop the thumbnail afterwards.
void CraftDataItem::SetThumbnail(const ThumbnailData* _thumbnail) {
    std::shared_ptr<Texture> picture;
    if (!_thumbnail || !_thumbnail->LoadCaptureImage(picture)) return;
    m_Thumbnail->color = {};
    m_Thumbnail->sprite = Sprite::FromTexture(std::move(picture));
    m_Connecting->SetActive(false);
}

// Needs SetParam to have run, as the record is used without a test.
void CraftDataItem::OnPressShare() const {
    DialogManager::StartDialogShareCraftData(m_DetailData->CraftID, m_DetailData->Title, m_DetailData->CraftUserName);
}

void CraftDataItem::OnPressDetail() const { DialogManager::StartDialogCraftDetailData(*m_DetailData); }

void RankingCraftData::InitData(const CraftDetailData::List& _list) {
    for (const auto& craft : _list) m_Unfetched.push_back(CraftDataItem::LoadPrefab(m_DataListView->content, craft));
    StartTask(FetchThumbnails());
    m_IsInitialized = true;
}

// A row leaves the queue only after its answer. If rows A, B and C are queued and the pass is
// stopped while it waits for B, then B and C remain, and the next pass asks for B again. A failed
// request also removes its row, so one bad thumbnail does not hold up the others and is not
// retried.
Task RankingCraftData::FetchThumbnails() {
    for (; !m_Unfetched.empty(); m_Unfetched.erase(m_Unfetched.begin())) {
        const Ref<CraftDataItem> row = m_Unfetched.front();
        BrixWebApiGetThumbnailRequest request;
        request.CraftID = row->DetailData()->CraftID;
        // Capturing by reference works because the coroutine waits here, which keeps `row` and
        // `request` alive.
        co_await CallWebApi<BrixWebApiGetThumbnail>(request, kNoIndicator, [&](const auto& answer) {
            if (answer.GetLastErrorCode() == BrixWebApiErrorCode::OK) return row->SetThumbnail(answer.Thumbnail.get());
            Log::Info("BrixWebApiGetThumbnail CraftID = {} error={}", request.CraftID, answer.GetLastErrorCode());
        });
    }
}
