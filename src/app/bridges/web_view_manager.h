#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/prelude.h"

namespace platform {
class WebView;
}

/// The one web view of the main menu's pages. It belongs to the scene; without one every call but Init does nothing.
class WebViewManager {
public:
    /// In a frame of 960 x 640 that is stretched over the screen.
    struct Margins {
        int left, top, right, bottom;
    };

    static void Init();
    static void SetMargins(int left, int top, int right, int bottom);
    static void SetMargins(Margins margins) { SetMargins(margins.left, margins.top, margins.right, margins.bottom); }
    static void SetURL(const std::string& url);
    static void SetActive(bool flag);
    /// Pages run no script, so they never call back.
    static void ChangeCallback(const std::function<void(const std::vector<float>&)>&) {}
    /// Empties and hides the view, keeping it for the next page.
    static void RemoveWebView();

    /// Leaves the menu's header and tabs free.
    static Margins GetMainMenuMargins();

private:
    static inline Ref<platform::WebView> m_Instance;
};
