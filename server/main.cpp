#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/stat.h>

#include "server/api/api.h"
#include "server/certificate.h"
#include "server/storage/schema.h"
#include "server/web/web_server.h"

namespace {

namespace fs = std::filesystem;
using namespace server;

struct Options {
    fs::path data;
    int port = 8443;
    bool maintenance = false;
};

void Serve(const Options& options) {
    const fs::path build = fs::canonical("/proc/self/exe").parent_path().parent_path();
    umask(S_IRWXG | S_IRWXO);
    fs::create_directories(options.data);

    Database database(options.data / "brix.sqlite");
    CreateTables(database);
    const fs::path ownWords = options.data / "banned_words.txt";
    const BannedWords bannedWords(exists(ownWords) ? ownWords : build / "server/banned_words.txt");

    WebServer web(EnsureCertificate(options.data), options.port);
    Api api(database, {bannedWords, web.Origin() + "/content", options.maintenance});
    web.ServeApi("/brixsrv/", api);
    web.ServeFolder("/content/", build / "content");
    web.ServeFolder("/pages/", build / "pages");

    fmt::print("listening {}/brixsrv/\n", web.Origin());
    std::fflush(stdout);
    web.Run();
}

}  // namespace

int main(int argc, char** argv) try {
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
    std::signal(SIGPIPE, SIG_IGN);

    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return line.exit(request);
    }
    Serve(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "brix-server: %s\n", error.what());
    return EXIT_FAILURE;
}
