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
    /// In a script: the connection breaks, as when the server is killed.
    static constexpr char kCutOff[] = "(cut off)";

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
    /// From now on the server at that address answers whatever the script does not.
    void RelayTo(std::string origin);
    /// The next request for that path gets this answer. With `isCarriedOut` it is relayed first.
    void Spoil(std::string path, std::string answer, bool isCarriedOut = false);
    /// That request has yet to be answered so.
    bool IsSpoiling() const;
    std::vector<Received> Requests() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
    std::string m_url;
};
