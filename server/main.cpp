#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/standard_streams.h"
#include "server/api/api.h"
#include "server/certificate.h"
#include "server/storage/schema.h"
#include "server/web/web_server.h"

namespace {

namespace fs = std::filesystem;
using namespace server;

/// Ends the program with its own status, which the game waits out when it starts a server on its data folder.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
    static constexpr int kStatus = 3;
};

struct Options {
    fs::path data;
    int port = 8443;
    bool maintenance = false;
};

/// Holds the folder for this process alone, so that two servers never share a database or make its certificate at
/// once. The lock is the folder's own descriptor, kept open until the process ends in whatever way.
void HoldFolder(const fs::path& folder) {
    const auto refuse = [&](int error) {
        throw std::system_error(error, std::generic_category(), "cannot use the folder " + folder.string());
    };
    if (std::error_code error; !fs::create_directories(folder, error) && error) refuse(error.value());
    const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) refuse(errno);
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) throw FolderInUse("another brix-server is using the folder " + folder.string());
    refuse(errno);
}

void Serve(const Options& options) {
    const fs::path build = fs::canonical("/proc/self/exe").parent_path().parent_path();
    umask(S_IRWXG | S_IRWXO);
    HoldFolder(options.data);

    Database database(options.data / "brix.sqlite");
    CreateTables(database);
    const fs::path ownWords = options.data / "banned_words.txt";
    const BannedWords bannedWords(exists(ownWords) ? ownWords : build / "server/banned_words.txt");

    WebServer web(EnsureCertificate(options.data), options.port);
    Api api(database, {bannedWords, web.Origin() + "/content", options.maintenance});
    web.ServeApi("/brixsrv/", api);
    web.ServeFolder("/content/", build / "content");
    web.ServeFolder("/pages/", build / "pages");

    std::printf("listening %s/brixsrv/\n", web.Origin().c_str());
    std::fflush(stdout);
    web.Run();
}

}  // namespace

int main(int argc, char** argv) try {
    engine::SecureStandardStreams();
    Options options;
    CLI::App line("The Brix game server, on loopback.");
    line.add_option("--data", options.data, "Folder of its database and its certificate, cert.pem")
        ->type_name("DIR")
        ->required();
    line.add_option("--port", options.port, "Port to listen on (8443); 0 takes a free one")
        ->check(CLI::Range(0, 65535));
    line.add_flag("--maintenance", options.maintenance, "Answer every call with the maintenance code");

    // Whatever was answered is on disk already, so there is nothing to wind down.
    for (int ending : {SIGINT, SIGTERM}) std::signal(ending, [](int) { std::_Exit(EXIT_SUCCESS); });

    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return line.exit(request);
    }
    Serve(options);
    return EXIT_SUCCESS;
} catch (const FolderInUse& refusal) {
    std::fprintf(stderr, "brix-server: %s\n", refusal.what());
    return FolderInUse::kStatus;
} catch (const std::exception& error) {
    std::fprintf(stderr, "brix-server: %s\n", error.what());
    return EXIT_FAILURE;
}
