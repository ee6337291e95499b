#pragma once

#include <string>

/// The bridge to the utility plug-in. Before Initialize every call but GetSchemeInfo does nothing and gives its empty
/// result; a plug-in's failure reaches the caller.
class UtilityPlugin {
public:
    static void Initialize();

    /// `appName` is the short name of one of the maker's apps.
    static bool IsInstallApplication(const std::string& appName);
    static void OpenStore();
    static std::string GetApplicationVersionName();
    static void CopyClipBoard(const std::string& str);
    static std::string GetSchemeInfo();
};
