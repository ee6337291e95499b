#pragma once

#include <filesystem>
#include <optional>

#include "support/program.h"

/// The real brix-server on a free port. It is killed outright when this is destroyed.
class LocalServer {
public:
    /// Returns once it listens. Throws when it does not start.
    explicit LocalServer(const std::filesystem::path& data, std::vector<std::string> arguments = {},
                         const std::string& program = "brix-server");

    /// What the game takes as --server and --ca.
    const std::string& Url() const { return m_url; }
    const std::filesystem::path& Certificate() const { return m_certificate; }
    /// The address without its path.
    std::string Origin() const { return m_url.substr(0, m_url.find("/brixsrv/")); }

    /// Kills it, so that the game finds nobody at its address, until Resume starts it again there.
    void Cut() { m_program.reset(); }
    void Resume();

private:
    void Start(const std::string& port);

    std::string m_name;
    std::vector<std::string> m_arguments;
    std::optional<Program> m_program;
    std::filesystem::path m_certificate;
    std::string m_url;
};
