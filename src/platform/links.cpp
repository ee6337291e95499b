/*
 * Sends addresses out of the game by starting xdg-open as a child process, and leaves a component
 * in the scene that polls for the child's end. Address turns a setting into an address; Open lets
 * through only certain schemes and hands them to the current opener. A false from the opener, or a
 * child that fails early, ends in the same toast.
 */
#include "platform/links.h"

#include <cctype>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/settings.h"
#include "engine/prelude.h"
#include "platform/toast.h"

namespace platform {
namespace {

void RefuseLink() { Toast::Show("リンクを開けませんでした。"); }

/// Waits for the desktop's opener, which may end only when the browser that it started does, and tells the player
/// if it fails soon enough for them to see why.
class OpenerWatch final : public Component {
public:
    explicit OpenerWatch(pid_t opener) : m_opener(opener) {}

    void OnUpdate() override {
        int status = 0;
        const pid_t ended = waitpid(m_opener, &status, WNOHANG);
        if (ended == 0) {
            m_age += Time::DeltaSeconds();
            return;
        }
        // waitpid gives -1 when it cannot report on the child; no status was read then, so the
        // watch ends without a toast.
        const bool failed = ended == m_opener && (!WIFEXITED(status) || WEXITSTATUS(status) != 0);
        if (failed && m_age < kPatienceSeconds) RefuseLink();
        Destroy(object());
    }

private:
    static constexpr float kPatienceSeconds = 10;
    pid_t m_opener;
    float m_age = 0;
};

Global<std::function<bool(const std::string&)>> g_opener{Links::OpenWithSystem};

}  // namespace

bool Links::OpenWithSystem(const std::string& url) {
    std::string name = "xdg-open", argument = url;
    char* const arguments[] = {name.data(), argument.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, name.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // The watch outlives a change of scene, so that the child is still collected when it ends and
    // does not stay a zombie.
    Object::Create("LinkOpener")->Add<OpenerWatch>(opener)->object()->KeepAcrossScenes();
    return true;
}

std::string Links::Address(std::string_view setting) {
    std::string address = Settings::Get(setting);
    if (!address.starts_with('/')) return address;

    const std::string server = Settings::Get("server.url");
    if (!IsWebAddress(server)) return {};
    // The search starts past the two slashes of the scheme, at index 8 for https, and so finds the
    // one that begins the path. Without a path, find gives npos and the whole server address is
    // kept.
    return server.substr(0, server.find('/', server.find("//") + 2)) + address;
}

void Links::Open(const std::string& url) {
    if (url.empty()) return Toast::Show("リンク先が設定されていません。");
    const bool allowed = IsWebAddress(url) || url.starts_with("mailto:") || url.starts_with("physics://");
    if (!allowed || !(*g_opener)(url)) RefuseLink();
}

std::string Links::Escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // isalnum depends on the C locale, so bytes from 0x80 up never reach it: é becomes %C3%A9,
        // and a space %20.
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
