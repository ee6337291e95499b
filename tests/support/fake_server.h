#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/json.h"

/// A game server over TLS that answers from a script, for the failures that the real one cannot be made to give.
class FakeServer {
public:
    /// In a script: leaves the request waiting.
    static constexpr char kNoAnswer[] = "(no answer)";

    struct Received {
        /// As it follows "/brixsrv/".
        std::string path;
        std::string contentType;
        engine::Json body;
    };

    /// Uses the certificate in that server data folder, making one if there is none.
    explicit FakeServer(const std::filesystem::path& data);
    ~FakeServer();

    const std::string& Url() const { return m_url; }
    /// Queues the bodies that the next requests get, whatever their paths. Past the end they get HTTP 500.
    void Script(const std::vector<std::string>& answers);
    std::vector<Received> Requests() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
    std::string m_url;
};
