#pragma once

#include <mutex>
#include <vector>

#include "server/api/call.h"

namespace server {

/// Answers the game's calls, from any thread, one at a time.
class Api {
public:
    Api(Database& database, Config config) : m_database(database), m_config(std::move(config)) {}

    static std::vector<Route> Routes();

    /// The answer's JSON text, whatever the body holds. By then the call's changes are on disk, or undone.
    std::string Answer(const Route& route, std::string_view body);

private:
    Json Run(const Route& route, std::string_view body);

    Database& m_database;
    const Config m_config;
    std::mutex m_mutex;
};

}  // namespace server
