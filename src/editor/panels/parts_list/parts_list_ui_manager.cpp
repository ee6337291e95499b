/*
 * Builds the pages of the parts list, and stops work for a page that is no longer shown.
 * GetListData clears the page, then makes folder icons if no category is selected, or else starts
 * CreateList, which adds rows of parts over several frames. The size of m_PartsButtonList gives
 * the next column or the next part, so icons have to be made through CreateIcon. m_IsCreatingList
 * lets a build go on and m_IsThumbLoad lets finished thumbnails be shown; ClearPage lowers both.
 */
#include "editor/panels/parts_list/parts_list_ui_manager.h"

#include "app/sound_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/resource_paths.h"
#include "editor/screens/craft_mode_ui_manager.h"

using velmor::physics::craft::PartsManager;
using velmor::physics::craft::define::CraftPrefabPath;

void PartsListUIManager::AwakeProcess() {
    m_Instance = this;
    m_ScrollRect = object()->FindChild("PartsView")->Get<ui::ScrollView>();
}

void PartsListUIManager::Init() {
    m_ListLoading->SetActive(false);
    GetListData();
}

void PartsListUIManager::SetLoadCount(int _count) {
    if (m_Instance) m_Instance->m_LoadIconCount = _count;
}

void PartsListUIManager::SetIsThumbLoad(bool _isWanted) {
    if (m_Instance) m_Instance->m_IsThumbLoad = _isWanted;
}

void PartsListUIManager::GetListData() {
    if (!m_Instance) return;
    PartsListUIManager& self = *m_Instance;
    self.ClearPage();
    if (!PartsManager::PartsMasterData()) return;
    if (!CraftModeUIManager::SelectCategory()) return self.CreateFirstPage();

    // The held thumbnails serve one folder, so opening another drops them. The last category is
    // recorded only at the end of a build, so a new folder whose build was cut short is still
    // treated as another one.
    if (CraftModeUIManager::SelectCategory() != CraftModeUIManager::LastSelectCategory())
        CraftModeUIManager::LoadedGameAssetList()->clear();
    self.m_IsCreatingList = true;
    self.StartTask(self.CreateList());
}

void PartsListUIManager::CloseList() {
    if (!m_Instance) return;
    SetIsThumbLoad(false);
    // Has to be saved before the dialog closes, for CreateList to restore. The folder page saves
    // 1.
    CraftModeUIManager::SetPageScrollValue(CraftModeUIManager::SelectCategory() ? m_Instance->m_ScrollRect->Position()
                                                                                : 1);
    m_Instance->CloseDialog();
}

void PartsListUIManager::PushCloseList() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    CloseList();
}

void PartsListUIManager::ClearPage() {
    m_IsCreatingList = m_IsThumbLoad = false;
    m_ListLoading->SetActive(false);
    for (const Ref<Object>& row : m_ScrollRect->content->object()->Children()) {
        // Its loads must stop now: one that ended within this frame would count against the next page.
        row->SetActive(false);
        Destroy(row);
    }
    m_PartsButtonList.clear();
    m_ScrollRect->SetPosition(1);
}

template <class Icon>
Ref<Icon> PartsListUIManager::CreateIcon(const char* _path, Ref<ui::Area> _row, size_t _column) {
    const Ref<Icon> icon = Instantiate(_path)->Get<Icon>();
    // Columns start at 53 and are 105 apart, so column 2 sits at 53 + 210 = 263.
    icon->SetParant(_row, {53 + kColumnWidth * static_cast<float>(_column), -75});
    m_PartsButtonList.push_back(icon);
    return icon;
}

Ref<ui::Area> PartsListUIManager::LoadLinePrefab() const {
    return Instantiate(CraftPrefabPath::PREFAB_PARTS_LIST_LINE, m_ScrollRect->content->object())->Get<ui::Area>();
}

void PartsListUIManager::CreateFirstPage() {
    Ref<ui::Area> row;
    for (const auto& category : PartsManager::PartsMasterData()->categories) {
        // With 6 icons made, 6 % 6 = 0 starts a new row.
        const size_t column = m_PartsButtonList.size() % kColumns;
        if (column == 0) row = LoadLinePrefab();
        CreateIcon<FolderIcon>(CraftPrefabPath::PREFAB_FOLDER, row, column)->Init(category);
    }
}

Task PartsListUIManager::CreateList() {
    constexpr int kRowsPerFrame = 5;
    // Held in a local, as the selection can change while the build waits for a frame.
    const CraftModeUIManager::Category category = CraftModeUIManager::SelectCategory();
    const PartsInformations& types = category->partsInformations;
    if (types.empty()) {
        CreateBackButton(LoadLinePrefab(), 0);
        m_IsCreatingList = false;
        co_return;
    }

    m_ListLoading->SetActive(CraftModeUIManager::LoadedGameAssetList()->empty());
    // Raised before the icons are made, because their loads ask for it when they end.
    m_IsThumbLoad = true;
    // The back icon counts too, hence the "or equal". With 12 types the rows bring the size to 6,
    // 12 and 13, and 13 ends the loop.
    for (int rows = 1; m_PartsButtonList.size() <= types.size(); ++rows) {
        CreateLine(LoadLinePrefab(), types, rows == 1);
        if (rows % kRowsPerFrame == 0) co_await NextFrame();
        if (!m_IsCreatingList) co_return;
    }

    // The saved position is a place in the whole list, so it is restored only after the last row
    // is there and a frame has passed.
    co_await NextFrame();
    if (!m_IsCreatingList) co_return;
    m_ScrollRect->SetPosition(CraftModeUIManager::PageScrollValue());
    CraftModeUIManager::SetLastSelectCategory(category);
    m_IsCreatingList = false;
    m_ListLoading->SetActive(false);
}

void PartsListUIManager::CreateLine(Ref<ui::Area> _row, const PartsInformations& _types, bool _isFirst) {
    size_t column = 0;
    if (_isFirst) CreateBackButton(_row, column++);
    // The back icon takes one entry, so the next part is at size - 1: 0 right after the back icon,
    // 5 at the start of the second row. The back icon must come first, as the subtraction would
    // wrap on an empty list.
    for (size_t index = m_PartsButtonList.size() - 1; index < _types.size() && column < kColumns; ++index)
        CreateIcon<PartsIcon>(CraftPrefabPath::PREFAB_PARTS, _row, column++)->SetInfo(_types[index]);
}

void PartsListUIManager::CreateBackButton(Ref<ui::Area> _row, size_t _column) {
    CreateIcon<BackIcon>(CraftPrefabPath::PREFAB_BACK, _row, _column);
}
