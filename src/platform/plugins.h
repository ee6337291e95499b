#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// What a phone's plug-ins would do for the game, in desktop form. Any call may throw. The game reaches it only
/// through the bridges in app/bridges; tests replace it with a subclass to watch a call or make it fail.
class Plugins {
public:
    /// One text in Japanese, English, French, Italian, German, Spanish, Portuguese, simplified and traditional
    /// Chinese, and Korean.
    using Translations = std::array<std::string, 10>;

    static Plugins& Current();
    /// Where the pictures of posts are saved, in the data folder.
    static std::filesystem::path PicturesFolder();
    /// For the rest of this run.
    static void Replace(std::unique_ptr<Plugins> plugins);
    virtual ~Plugins() = default;

    virtual std::string getOSVersion();
    virtual std::string getDeviceModel();
    virtual std::string getAppVersionName();
    virtual int getAppVersionCode();
    /// Such as "ja_JP".
    virtual std::string getLocale();
    /// An interface other than loopback is up.
    virtual bool IsNetworkReachable();

    /// Posting happens on the service's own page, where the player signs in, so access is granted on request.
    virtual void RequestOAuth(const std::string& consumerKey, const std::string& consumerSecret);
    virtual bool IsAccessTwitter() { return m_twitterAccess; }
    /// A picture cannot be attached to that page; it is saved for the player to add.
    virtual void PostTweet(const std::string& text, const std::string& png, const std::string& lang);
    virtual void PostLine(const std::string& text, const std::string& localPath);
    virtual void ToastView(const std::string& message);

    /// A desktop has no review dialog: this opens the page for reviews, and the state is always 1, "not showing".
    virtual void showRequestReview(const std::string& layout, const std::string& mailTitle,
                                   const std::string& mailAddress, const std::string& reviewPath);
    virtual int getDialogState() { return 1; }
    virtual void SendFeedBack(const std::string& subject, const std::string& address, const std::string& body);

    virtual bool IsInstallApplication(const std::string& /*package*/) { return false; }
    virtual void OpenStore();
    virtual void CopyClipBoard(const std::string& text);
    /// The link that started the game; on a desktop none does.
    virtual std::string GetSchemeData() { return {}; }

    /// Texts are numbered from 0 in the order they are registered.
    virtual void registerData(const Translations& texts) { m_texts.push_back(texts); }
    /// In the device's language, or English; empty for an unknown number.
    virtual std::string getText(int index);
    virtual std::string getDeviceLanguage() { return getLocale(); }

private:
    bool m_twitterAccess = false;
    std::vector<Translations> m_texts;
};

}  // namespace platform
