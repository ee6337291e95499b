#pragma once

#include "app/dialogs/dialog_base.h"
#include "editor/panels/parts_list/list_icons.h"
#include "engine/ui/scroll_view.h"

/// The panel from which new parts are placed: a page of folders, and a page of parts for each folder. The open folder,
/// its scroll position and its thumbnails are kept by CraftModeUIManager, which outlives the panel. While none is open
/// the static calls do nothing and give 0 or false.
class PartsListUIManager final : public DialogBase {
public:
    static constexpr size_t kColumns = 6;
    static constexpr float kColumnWidth = 105;

    Ref<Object> m_ListLoading;

    /// Shows the page of the open folder.
    static void GetListData();
    static void CloseList();
    void PushCloseList();

    /// The thumbnail loads in flight.
    static int LoadIconCount() { return m_Instance ? m_Instance->m_LoadIconCount : 0; }
    static void AddLoadCount() { SetLoadCount(LoadIconCount() + 1); }
    static void SubLoadCount() { SetLoadCount(LoadIconCount() - 1); }
    static void ResetLoadCount() { SetLoadCount(0); }
    /// A part's thumbnail that finishes loading is still wanted.
    static bool IsThumbLoad() { return m_Instance && m_Instance->m_IsThumbLoad; }
    static void SetIsThumbLoad(bool _isWanted);

private:
    using PartsInformations = std::vector<std::shared_ptr<velmor::brix::CraftPartsInformation>>;

    static void SetLoadCount(int _count);

    void AwakeProcess() override;
    void Init() override;

    void ClearPage();
    void CreateFirstPage();
    Task CreateList();
    Ref<ui::Area> LoadLinePrefab() const;
    void CreateLine(Ref<ui::Area> _row, const PartsInformations& _types, bool _isFirst);
    void CreateBackButton(Ref<ui::Area> _row, size_t _column);
    template <class Icon>
    Ref<Icon> CreateIcon(const char* _path, Ref<ui::Area> _row, size_t _column);

    static inline Ref<PartsListUIManager> m_Instance;
    Ref<ui::ScrollView> m_ScrollRect;
    /// On a page of parts the back icon comes first.
    std::vector<Ref<IconBase>> m_PartsButtonList;
    /// Clearing it stops the build at its next step.
    bool m_IsCreatingList = false;
    int32_t m_LoadIconCount = 0;
    bool m_IsThumbLoad = false;
};
