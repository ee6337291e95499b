#pragma once

#include <string>

namespace karst::vantaplugin::device {

/// What the game tells its server about the device and itself. Nothing is cached.
class DeviceUtility {
public:
    enum class OS { Android, iOS, Unknown };
    enum class Market {
        GooglePlay,
        AppleAppStore,
        AmazonAppStore,
        AmazonAppUnderground,
        Smartpass,
        Rakuten,
        SogoToku,
        Unknown,
    };

    static constexpr char UNKNOWN_APP_VERSION[] = "Unknown App version";
    static constexpr char UNKNOWN_APP_INTERNALVERSION[] = "Unknown Internal version";
    static constexpr char UNKNOWN_OS_VERSION[] = "Unknown OS Version";
    static constexpr char UNKNOWN_DEVICE_NAME[] = "Unknown Device Name";

    class DecviceUtilityVantaEditor;

    static const DeviceUtility& Instance();
    virtual ~DeviceUtility() = default;

    virtual OS GetOSName() const = 0;
    virtual std::string GetOSVersion() const = 0;
    virtual std::string GetDeviceName() const = 0;
    virtual Market GetDLMarketName() const { return Market::GooglePlay; }
    virtual std::string GetAppVersionName() const = 0;
    virtual std::string GetAppInternalVersionName() const = 0;
    virtual std::string GetLocale() const = 0;
};

/// Asks the plug-in. A call that fails is logged and answered with a fixed text.
class DeviceUtilityAndroid : public DeviceUtility {
public:
    /// On a desktop too: it is the only system the server knows.
    OS GetOSName() const override { return OS::Android; }
    std::string GetOSVersion() const override;
    std::string GetDeviceName() const override;
    std::string GetAppVersionName() const override;
    std::string GetAppInternalVersionName() const override;
    std::string GetLocale() const override;
};

class DeviceUtilityAmazon final : public DeviceUtilityAndroid {};

/// Fixed answers, for where there is no device to ask.
class DeviceUtility::DecviceUtilityVantaEditor final : public DeviceUtility {
public:
    OS GetOSName() const override { return OS::Android; }
    std::string GetOSVersion() const override { return UNKNOWN_OS_VERSION; }
    std::string GetDeviceName() const override { return "Vanta"; }
    std::string GetAppVersionName() const override { return UNKNOWN_APP_VERSION; }
    std::string GetAppInternalVersionName() const override { return UNKNOWN_APP_INTERNALVERSION; }
    std::string GetLocale() const override { return "ja_JP"; }
};

}  // namespace karst::vantaplugin::device
