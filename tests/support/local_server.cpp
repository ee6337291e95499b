#include "support/local_server.h"

#include <stdexcept>
#include <string_view>

LocalServer::LocalServer(const std::filesystem::path& data, std::vector<std::string> arguments,
                         const std::string& program)
    : m_certificate(data / "cert.pem") {
    arguments.insert(arguments.end(), {"--data", data, "--port", "0"});
    const std::string line = m_program.emplace(program, arguments).ReadLine();
    constexpr std::string_view kReady = "listening ";
    if (!line.starts_with(kReady)) throw std::runtime_error("brix-server did not start");
    m_url = line.substr(kReady.size());
}
