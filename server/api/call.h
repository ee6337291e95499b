#pragma once

#include <optional>
#include <span>

#include "server/api/banned_words.h"
#include "server/api/fields.h"
#include "server/api/status.h"
#include "server/storage/database.h"

namespace server {

/// What stays the same while the server runs.
struct Config {
    BannedWords bannedWords;
    std::string contentUrl;
    bool maintenance = false;
};

/// An account, and which of its UUIDs opened it.
struct Caller {
    int64_t user = 0, device = 0;
};

/// One request, inside its transaction.
struct Call {
    Database& database;
    const Config& config;
    Fields request;
    /// Never empty on a path for those who are signed in.
    std::optional<Caller> caller;
    /// The caller, on a path for those who are signed in.
    const Caller& SignedIn() const {
        if (!caller) throw Refusal{Status::NotSignedIn};
        return *caller;
    }
    /// Begins with "status_code" and "session_id"; the handler adds its own keys.
    Json answer;
};

struct Route {
    enum class Access { Anyone, SignedIn };

    const char* path;
    void (*handle)(Call&);
    Access access = Access::SignedIn;
};

std::span<const Route> AccountRoutes();
std::span<const Route> MasterRoutes();
std::span<const Route> CraftRoutes();

}  // namespace server
