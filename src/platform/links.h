#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// Addresses that leave the game for the system's browser or mail program.
class Links {
public:
    /// The address in a setting. One that begins with "/" is a page of the game server.
    static std::string Address(std::string_view setting);

    /// Only web, mail and the sister app's addresses are opened. Any other, or an empty one, shows a toast.
    static void Open(const std::string& url);
    static void OpenSetting(std::string_view setting) { Open(Address(setting)); }

    /// Every byte but the unreserved characters as a percent code.
    static std::string Escape(std::string_view text);
    static bool IsWebAddress(std::string_view url);

    /// Stands in for the system's opener for the rest of this run; false means that it failed.
    static void SetOpener(std::function<bool(const std::string& url)> opener);
    /// The system's opener: xdg-open, given the address as one argument without a shell. False when it cannot be
    /// started; when it fails later, the same toast shows as for a link that cannot be opened.
    static bool OpenWithSystem(const std::string& url);
};

}  // namespace platform
