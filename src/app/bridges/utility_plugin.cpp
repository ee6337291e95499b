/*
 * Passes utility requests to the current platform plug-in, with one flag, set by Initialize,
 * deciding whether they reach it; GetSchemeInfo alone goes straight through.
 */
#include "app/bridges/utility_plugin.h"

#include "engine/prelude.h"
#include "platform/plugins.h"

namespace {

using platform::Plugins;

Global<bool> g_initialized;

}  // namespace

void UtilityPlugin::Initialize() { *g_initialized = true; }

bool UtilityPlugin::IsInstallApplication(const std::string& appName) {
    // The prefix completes the identifier: "abc" is looked up as "velmor.abc".
    return *g_initialized && Plugins::Current().IsInstallApplication("velmor." + appName);
}

void UtilityPlugin::OpenStore() {
    if (*g_initialized) Plugins::Current().OpenStore();
}

std::string UtilityPlugin::GetApplicationVersionName() {
    return *g_initialized ? Plugins::Current().getAppVersionName() : "";
}

void UtilityPlugin::CopyClipBoard(const std::string& str) {
    if (*g_initialized) Plugins::Current().CopyClipBoard(str);
}

std::string UtilityPlugin::GetSchemeInfo() { return Plugins::Current().GetSchemeData(); }
