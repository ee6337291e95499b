#pragma once

#include "engine/prelude.h"
#include "engine/ui/area.h"

class OptionPageManager;

/// The host of one page of the main menu. It stays active; what it shows and hides is its content.
class MenuPageBase : public ui::Element {
public:
    virtual void SetViewPage(bool _flag);

    void OnCreate() final { AwakeProcess(); }

protected:
    virtual void AwakeProcess() {}
    /// For a page whose content exists only while it is shown: makes that from its template, or destroys it.
    void SetViewContent(bool _flag, std::string_view _template);

    Ref<Object> m_PageParant;
};

/// The statistics page.
class MenuPageRanking final : public MenuPageBase {
public:
    void SetViewPage(bool _flag) override;
};

class MenuPageHelp final : public MenuPageBase {
public:
    static void StartWebView();
    void SetViewPage(bool _flag) override;
};

class MenuPageOption final : public MenuPageBase {
public:
    void SetViewPage(bool _flag) override;

private:
    Ref<OptionPageManager> m_OptionPageManager;
};

class MenuPageInfo final : public MenuPageBase {
public:
    static void StartWebView();
    void SetViewPage(bool _flag) override;
};
