/*
 * Answers the game's questions about the device from the Linux system and the environment, and
 * turns posting, reviews and feedback into pages or mails opened through Links. Callers share the
 * one object that Current returns; it holds the Twitter flag and the registered texts, so both go
 * with it on Replace.
 */
#include "platform/plugins.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ranges>
#include <system_error>

#include <fmt/chrono.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/paths.h"
#include "engine/input/text_input.h"
#include "engine/io/file.h"
#include "engine/io/settings.h"
#include "engine/prelude.h"
#include "platform/links.h"
#include "platform/toast.h"

namespace platform {
namespace {

Global<std::unique_ptr<Plugins>> g_current;

utsname SystemNames() {
    utsname names{};
    if (uname(&names) != 0) throw std::system_error(errno, std::generic_category(), "uname");
    return names;
}

/// Opens the page of a setting that ends where the text belongs.
void Compose(std::string_view setting, const std::string& text) {
    // An empty page stays empty, so that Open says that no destination is set instead of being
    // handed the bare text.
    const std::string page = Links::Address(setting);
    Links::Open(page.empty() ? page : page + Links::Escape(text));
}

void SavePicture(const std::string& png) {
    const auto now = fmt::localtime(std::chrono::system_clock::to_time_t(Time::Calendar()));
    const auto file = Plugins::PicturesFolder() / fmt::format("brix-{:%Y%m%d-%H%M%S}.png", now);
    Toast::Show(WriteFileAtomically(file, png) ? "画像を保存しました。投稿に添付できます。\n" + file.string()
                                               : "画像を保存できませんでした。");
}

}  // namespace

std::filesystem::path Plugins::PicturesFolder() { return Paths::Data() / "pictures"; }

Plugins& Plugins::Current() {
    // Made on first use, and again if Replace was given null. A reference from here ends with the
    // object that Replace destroys.
    if (!*g_current) *g_current = std::make_unique<Plugins>();
    return **g_current;
}

void Plugins::Replace(std::unique_ptr<Plugins> plugins) { *g_current = std::move(plugins); }

std::string Plugins::getOSVersion() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string Plugins::getDeviceModel() {
    std::string model;
    // A file that is missing or unreadable leaves the string empty, and the machine type, such as
    // x86_64, is returned in its place.
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? SystemNames().machine : model;
}

std::string Plugins::getAppVersionName() { return BRIX_VERSION; }

int Plugins::getAppVersionCode() {
    int code = 0;
    // Each part after the first takes two decimal digits: 1.2.3 goes 1, 102, 10203. Those parts
    // must stay below 100 to keep versions in order, and stoi throws on a part that is not a
    // number.
    for (const auto part : std::string_view(BRIX_VERSION) | std::views::split('.'))
        code = code * 100 + std::stoi(std::string(part.begin(), part.end()));
    return code;
}

std::string Plugins::getLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view full = value;
        const std::string_view locale = full.substr(0, full.find_first_of(".@"));
        // Ends the search instead of trying the next variable, since the earlier ones take
        // precedence: LC_ALL=C gives en_US even when LANG is ja_JP.UTF-8.
        if (locale == "C" || locale == "POSIX") break;
        return std::string(locale);
    }
    return "en_US";
}

bool Plugins::IsNetworkReachable() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    // Three flags are masked but only two expected, so an entry with the loopback bit fails the
    // comparison.
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        if ((entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING)) return true;
    return false;
}

void Plugins::RequestOAuth(const std::string&, const std::string&) { m_twitterAccess = true; }

void Plugins::PostTweet(const std::string& text, const std::string& png, const std::string&) {
    if (!png.empty()) SavePicture(png);
    Compose("share.twitter", text);
}

void Plugins::PostLine(const std::string& text, const std::string&) { Compose("share.line", text); }

void Plugins::ToastView(const std::string& message) { Toast::Show(message); }

void Plugins::showRequestReview(const std::string&, const std::string&, const std::string&,
                                const std::string& reviewPath) {
    Links::Open(reviewPath);
}

void Plugins::SendFeedBack(const std::string& subject, const std::string& address, const std::string& body) {
    if (address.empty()) return Toast::Show("問い合わせ先が設定されていません。");
    Links::Open(fmt::format("mailto:{}?subject={}&body={}", address, Links::Escape(subject), Links::Escape(body)));
}

void Plugins::OpenStore() { Links::OpenSetting("links.store"); }

void Plugins::CopyClipBoard(const std::string& text) { Clipboard::SetText(text); }

std::string Plugins::getText(int index) {
    // In the order of Translations, since the position found here is the index into it. Only the
    // prefix counts: fr_CA gives 2, while zh_HK matches neither Chinese entry and falls back to
    // English.
    static constexpr std::string_view kLanguages[] = {"ja", "en", "fr", "it", "de", "es", "pt", "zh_CN", "zh_TW", "ko"};
    constexpr size_t kEnglish = 1;
    if (index < 0 || index >= std::ssize(m_texts)) return {};

    const std::string locale = getDeviceLanguage();
    const auto* language = std::ranges::find_if(kLanguages, [&](auto prefix) { return locale.starts_with(prefix); });
    return m_texts[index][language == std::end(kLanguages) ? kEnglish : language - kLanguages];
}

}  // namespace platform
