/*
 * Runs the menu's header bar through its animators. The static functions reach the current header
 * through m_Instance, which is set on creation, and do nothing before there is one.
 */
#include "shell/menu/main_menu_header.h"

#include "app/bridges/utility_plugin.h"
#include "app/sound_manager.h"
#include "app/state/game_data.h"
#include "platform/links.h"

void MainMenuHeader::OnCreate() {
    m_Instance = this;
    m_Animator = object()->Get<Animator>();
}

void MainMenuHeader::OnStart() {
    m_MirrativButton->SetActive(GameData::ShowMirrativFlag() != 0);
    m_Animator->SetTrigger("Open");
}

void MainMenuHeader::CloseHeader() {
    if (m_Instance) m_Instance->m_Animator->SetTrigger("Close");
}

void MainMenuHeader::SelectPage(PAGE_INDEX _index) {
    if (!m_Instance) return;
    // Sets the flag on every button, which also clears the page selected before. The list must
    // follow the order of PAGE_INDEX.
    for (size_t i = 0; i < m_Instance->m_ButtonList.size(); ++i)
        m_Instance->m_ButtonList[i]->object()->Get<Animator>()->SetBool("IsSelect", i == static_cast<size_t>(_index));
}

void MainMenuHeader::PushOrbo() {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    // Opens the app by its own URL scheme if it is installed, and otherwise the store address from
    // the settings.
    if (UtilityPlugin::IsInstallApplication("physics"))
        platform::Links::Open("physics://");
    else
        platform::Links::OpenSetting(STORE_PAGE);
}
