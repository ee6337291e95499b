/*
 * Turns presses on the parts list's icons into page changes and new parts, and loads the
 * thumbnails of part icons. A press plays the sound, then runs the icon's own PushProcess. Folder
 * and back icons set the selected category first, as PartsListUIManager rebuilds the page from it.
 * A part icon takes its thumbnail from LoadedGameAssetList if it is there, and otherwise loads it
 * and leaves it there for later.
 */
#include "editor/panels/parts_list/list_icons.h"

#include "app/sound_manager.h"
#include "craft/manager/parts_manager.h"
#include "editor/panels/parts_list/parts_list_ui_manager.h"
#include "editor/screens/craft_mode_ui_manager.h"

void IconBase::OnCreate() {
    object()->Get<ui::Button>()->onClick = [self = Ref(this)] { self->PushButton(); };
}

void IconBase::SetParant(Ref<ui::Area> _row, Vec2 _position) {
    area()->SetParent(_row);
    area()->SetAnchoredPosition(_position);
}

void IconBase::PushButton() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    PushProcess();
}

Task IconBase::Load(PartsInformation _type, AssetLease* _thumbnail) {
    constexpr int kMostLoads = 6;
    // A seventh load waits here until one of six has ended. A load that is stopped midway does not
    // reach SubLoadCount, which is why the icons that change the page reset the count.
    co_await WaitUntil([] { return PartsListUIManager::LoadIconCount() < kMostLoads; });
    PartsListUIManager::AddLoadCount();
    *_thumbnail = AssetLease(_type->thumbnail);
    co_await _thumbnail->Finish();
    PartsListUIManager::SubLoadCount();
}

bool IconBase::IsLoaded(const PartsInformation& _type, const AssetLease& _thumbnail) {
    if (_thumbnail.As<Asset>()) return true;
    Log::Warning("{} Error= {}", _type->uuid, ToString(_thumbnail.Result()));
    return false;
}

void IconBase::ShowPicture(std::shared_ptr<Sprite> _sprite) const {
    m_Image->color = _sprite ? Color{1, 1, 1, 1} : Color{0, 0, 0, 0};
    m_Image->sprite = std::move(_sprite);
}

void FolderIcon::Init(std::shared_ptr<velmor::brix::CraftPartsCategory> _category) {
    m_Category = std::move(_category);
    m_Text->text = m_Category->displayName;
}

void FolderIcon::PushProcess() {
    CraftModeUIManager::SetSelectCategory(m_Category);
    PartsListUIManager::ResetLoadCount();
    PartsListUIManager::GetListData();
}

void PartsIcon::SetInfo(PartsInformation _information) {
    m_PartInfo = std::move(_information);
    m_Text->text = m_PartInfo->partsName;
    ShowPicture(nullptr);
    if (!m_PartInfo->thumbnail) return;

    const CraftModeUIManager::Icons& held = *CraftModeUIManager::LoadedGameAssetList();
    if (const auto found = held.find(m_PartInfo->uuid); found != held.end())
        ShowPicture(found->second.As<Sprite>());
    else
        StartTask(LoadThumbnail());
}

Task PartsIcon::LoadThumbnail() {
    m_Loading->SetActive(true);
    AssetLease thumbnail;
    co_await Load(m_PartInfo, &thumbnail);
    // The list may have closed during the load. The thumbnail is then neither shown nor kept.
    if (!PartsListUIManager::IsThumbLoad()) co_return;
    m_Loading->SetActive(false);
    if (!IsLoaded(m_PartInfo, thumbnail)) co_return;
    // Has to come before the emplace, which moves the lease away.
    ShowPicture(thumbnail.As<Sprite>());
    CraftModeUIManager::LoadedGameAssetList()->emplace(m_PartInfo->uuid, std::move(thumbnail));
}

void PartsIcon::PushProcess() {
    velmor::physics::craft::PartsManager::AddPartsToLoadAsset(m_PartInfo);
    PartsListUIManager::CloseList();
}

void BackIcon::PushProcess() {
    // No category means the folder page to GetListData. The scroll value returns to 1 so that the
    // next folder does not open at this one's position.
    CraftModeUIManager::SetSelectCategory(nullptr);
    CraftModeUIManager::SetPageScrollValue(1);
    PartsListUIManager::SetIsThumbLoad(false);
    PartsListUIManager::ResetLoadCount();
    PartsListUIManager::GetListData();
}
