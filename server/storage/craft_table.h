#pragma once

#include <optional>
#include <vector>

#include "server/storage/database.h"

namespace server {

/// The numbers are those the game knows.
enum class ReleaseState : int64_t { NeverPublished = 0, Public = 10'000'000, Withdrawn = 20'000'000 };

/// What the player says about a craft.
struct Commentary {
    std::string title;
    int64_t categoryTag = 0;
    std::string description;
};

/// A stored craft without its document and pictures.
struct Craft {
    int64_t id = 0, owner = 0, slot = 0;
    std::string appVersion;
    /// Microseconds since 1970.
    int64_t uploadedAt = 0;
    bool cleared = false;
    ReleaseState state = ReleaseState::NeverPublished;
    Commentary commentary;

    bool IsPublic() const { return state == ReleaseState::Public; }
};

/// The JSON texts of a craft.
struct CraftFiles {
    std::string thumbnail, thumbnailLarge, document;
};

/// Reads and writes crafts, whoever asks.
class CraftTable {
public:
    explicit CraftTable(Database& database) : m_database(database) {}

    std::optional<Craft> Find(int64_t id);
    std::optional<Craft> FindInSlot(int64_t owner, int64_t slot);
    /// In slot order.
    std::vector<Craft> AllOf(int64_t owner);
    /// Of a craft that exists.
    CraftFiles Files(int64_t id);

    /// Puts it into its slot and gives its id, which is that of the craft it replaces, if any.
    int64_t Store(const Craft& craft, const CraftFiles& files);
    /// Saves a stored craft's state and commentary.
    void Update(const Craft& craft);

private:
    Database& m_database;
};

}  // namespace server
