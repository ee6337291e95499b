/*
 * Answers questions about the device by calling the platform plug-in. Each getter gives Ask a
 * plug-in method, a complaint for the log and a fallback text, so callers get a string even when
 * the plug-in throws a standard exception.
 */
#include "app/bridges/device_utility.h"

#include "engine/prelude.h"
#include "platform/plugins.h"

namespace karst::vantaplugin::device {
namespace {

using platform::Plugins;

// A template because the answers may differ in type; fmt::to_string turns each into text. Fetching
// the current plug-in happens inside the try as well, so its failure also leads to the fallback.
template <class Answer>
std::string Ask(Answer (Plugins::*question)(), const char* complaint, const char* fallback) {
    try {
        return fmt::to_string((Plugins::Current().*question)());
    } catch (const std::exception& failure) {
        Log::Error("{}", complaint);
        Log::Error("{}", failure.what());
        return fallback;
    }
}

}  // namespace

const DeviceUtility& DeviceUtility::Instance() {
    // Built at the first call and shared by all callers.
    static const DeviceUtilityAndroid self;
    return self;
}

std::string DeviceUtilityAndroid::GetOSVersion() const {
    return Ask(&Plugins::getOSVersion, "cannot get OS version", UNKNOWN_OS_VERSION);
}

std::string DeviceUtilityAndroid::GetDeviceName() const {
    return Ask(&Plugins::getDeviceModel, "cannot get device name", UNKNOWN_DEVICE_NAME);
}

std::string DeviceUtilityAndroid::GetAppVersionName() const {
    return Ask(&Plugins::getAppVersionName, "cannot get app version", UNKNOWN_APP_VERSION);
}

std::string DeviceUtilityAndroid::GetAppInternalVersionName() const {
    return Ask(&Plugins::getAppVersionCode, "cannot get app internal version", UNKNOWN_APP_INTERNALVERSION);
}

std::string DeviceUtilityAndroid::GetLocale() const {
    return Ask(&Plugins::getLocale, "cannot get device's locale. return 'en_US'", "en_US");
}

}  // namespace karst::vantaplugin::device
