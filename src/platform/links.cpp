#include "platform/links.h"

#include <cctype>

#include <SDL.h>

#include "engine/io/settings.h"
#include "engine/prelude.h"
#include "platform/toast.h"

namespace platform {
namespace {

/// SDL hands the address to xdg-open as one argument, without a shell.
bool OpenWithSystem(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

Global<std::function<bool(const std::string&)>> g_opener{OpenWithSystem};

}  // namespace

std::string Links::Address(std::string_view setting) {
    std::string address = Settings::Get(setting);
    if (!address.starts_with('/')) return address;

    const std::string server = Settings::Get("server.url");
    if (!IsWebAddress(server)) return {};
    return server.substr(0, server.find('/', server.find("//") + 2)) + address;
}

void Links::Open(const std::string& url) {
    if (url.empty()) return Toast::Show("リンク先が設定されていません。");
    const bool allowed = IsWebAddress(url) || url.starts_with("mailto:") || url.starts_with("physics://");
    if (!allowed || !(*g_opener)(url)) Toast::Show("リンクを開けませんでした。");
}

std::string Links::Escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if ((byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(character) != std::string_view::npos)
            escaped += character;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

bool Links::IsWebAddress(std::string_view url) { return url.starts_with("https://") || url.starts_with("http://"); }

void Links::SetOpener(std::function<bool(const std::string&)> opener) { *g_opener = std::move(opener); }

}  // namespace platform
