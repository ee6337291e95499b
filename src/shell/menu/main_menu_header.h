#pragma once

#include "engine/prelude.h"
#include "engine/ui/animator.h"
#include "engine/ui/control.h"

/// The bar above the main menu's pages. Its animator takes the triggers "Open" and "Close".
class MainMenuHeader final : public Component {
public:
    enum class PAGE_INDEX { CRAFT, RANKING, HELP, OPTION, INFO };

    /// One for each page, in that order, each with an animator that takes "IsSelect".
    std::vector<Ref<ui::Button>> m_ButtonList;
    Ref<Object> m_MirrativButton;

    static void CloseHeader();
    static void SelectPage(PAGE_INDEX _index);

    /// Opens the sister app, or its store page.
    void PushOrbo();

    void OnCreate() override;
    void OnStart() override;

private:
    /// The setting that holds the address.
    static constexpr char STORE_PAGE[] = "links.orbo_store";

    static inline Ref<MainMenuHeader> m_Instance;
    Ref<Animator> m_Animator;
};
