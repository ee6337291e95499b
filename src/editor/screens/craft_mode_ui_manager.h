#pragma once

#include <map>

#include "app/widgets/mode_screen.h"
#include "craft/catalogue/craft_parts_master.h"
#include "engine/ui/control.h"
#include "resman/asset_lease.h"

/// The editor's button bar. It also keeps what the parts list remembers while it is closed.
class CraftModeUIManager final : public ModeScreen {
public:
    using Category = std::shared_ptr<velmor::brix::CraftPartsCategory>;
    using Icons = std::map<std::string, karst::resman::res::AssetLease>;

    Ref<ui::Button> m_ButtonHistory, m_ButtonCopy, m_ButtonStabilize, m_ButtonDelete;
    Ref<Object> m_ButtonPysics;

    /// The open folder of the parts list; null for the page of folders.
    static Category SelectCategory() { return m_Instance ? m_Instance->m_SelectCategory : nullptr; }
    static void SetSelectCategory(Category _category);
    /// The folder whose icons are loaded.
    static Category LastSelectCategory() { return m_Instance ? m_Instance->m_LastSelectCategory : nullptr; }
    static void SetLastSelectCategory(Category _category);
    /// 1 is the top.
    static float PageScrollValue() { return m_Instance ? m_Instance->m_PageScrollValue : 1; }
    static void SetPageScrollValue(float _value);
    /// Those icons by part type; null without an instance.
    static Icons* LoadedGameAssetList() { return m_Instance ? &*m_Instance->m_LoadedGameAssetList : nullptr; }

    /// Offers the test, copy and delete buttons as far as the selection allows.
    static void CheckUseSelectUI();
    static void CheckGotoPysics();
    static void ButtonHistoryActive(bool _isActive);
    static void OpenParams();
    static void OpenElasticParams();
    /// Fades out to the main menu's craft page, whatever was edited.
    static void LeaveToMenu();

    void SetActive(bool _isActive) override;
    void ChengePhysics();

    void PushButtonPartsList();
    void PushButtonPartsDelete();
    /// The leave button: it offers to save first.
    void PushButtonSave();
    void PushButtonPhysicsMode();
    void PushButtonZoomMode();
    void PushButtonDuplicate();
    /// The settings button.
    void PushButtonGoal();
    void PushButtonHistory();
    void PushButtonTempPhysics();
    void PushButtonHelp();

    void OnCreate() override { m_Instance = this; }
    void OnStart() override;

private:
    static void SetButtonUse(bool _isUse, ui::Button& _button);

    static inline Ref<CraftModeUIManager> m_Instance;
    Category m_SelectCategory, m_LastSelectCategory;
    float m_PageScrollValue = 1;
    Transient<Icons> m_LoadedGameAssetList;
};

/// The screen of the temporary physics test.
class TempPhysicsModeUIManager final : public ModeScreen {
public:
    void PushButtonExit();
};
