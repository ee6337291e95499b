/*
 * Runs the server as a child program and learns its address from the first line it prints.
 */
#include "support/local_server.h"

#include <stdexcept>
#include <string_view>

LocalServer::LocalServer(const std::filesystem::path& data, std::vector<std::string> arguments,
                         const std::string& program)
    : m_name(program), m_arguments(std::move(arguments)), m_certificate(data / "cert.pem") {
    m_arguments.insert(m_arguments.end(), {"--data", data});
    Start("0");
}

void LocalServer::Resume() {
    const std::string origin = Origin();
    // The last colon is the one before the port, as the scheme has a colon too. Reusing the port
    // keeps the address valid.
    Start(origin.substr(origin.rfind(':') + 1));
}

void LocalServer::Start(const std::string& port) {
    // A copy, so that ports do not pile up in m_arguments over restarts.
    std::vector<std::string> arguments = m_arguments;
    arguments.insert(arguments.end(), {"--port", port});
    const std::string line = m_program.emplace(m_name, arguments).ReadLine();
    constexpr std::string_view kReady = "listening ";
    if (!line.starts_with(kReady)) throw std::runtime_error("brix-server did not start");
    m_url = line.substr(kReady.size());
}
