/*
 * Moves crafts between their structs and the crafts table. Find is the one place that turns a row
 * into a Craft; FindInSlot and AllOf fetch only ids and hand them to it. Store writes a whole row
 * with its JSON texts, Update leaves those texts alone, and Files alone reads them back.
 */
#include "server/storage/craft_table.h"

namespace server {

// The column numbers follow the SELECT list, from user_id at 0 to description at 8, so a column
// added in the middle shifts those after it.
std::optional<Craft> CraftTable::Find(int64_t id) {
    Rows row = m_database.Query(
        "SELECT user_id, slot_no, app_version, uploaded_at, cleared, release_state, title, category_tag_id, "
        "description FROM crafts WHERE id = ?",
        id);
    if (!row.Next()) return std::nullopt;
    return Craft{.id = id,
                 .owner = row.Integer(0),
                 .slot = row.Integer(1),
                 .appVersion = row.Text(2),
                 .uploadedAt = row.Integer(3),
                 .cleared = row.Integer(4) != 0,
                 .state = ReleaseState{row.Integer(5)},
                 .commentary = {row.Text(6), row.Integer(7), row.Text(8)}};
}

std::optional<Craft> CraftTable::FindInSlot(int64_t owner, int64_t slot) {
    Rows row = m_database.Query("SELECT id FROM crafts WHERE user_id = ? AND slot_no = ?", owner, slot);
    return row.Next() ? Find(row.Integer(0)) : std::nullopt;
}

std::vector<Craft> CraftTable::AllOf(int64_t owner) {
    std::vector<Craft> crafts;
    Rows rows = m_database.Query("SELECT id FROM crafts WHERE user_id = ? ORDER BY slot_no", owner);
    while (rows.Next())
        if (std::optional<Craft> craft = Find(rows.Integer(0))) crafts.push_back(std::move(*craft));
    return crafts;
}

CraftFiles CraftTable::Files(int64_t id) {
    Rows row = m_database.Query("SELECT thumbnail, thumbnail_large, document FROM crafts WHERE id = ?", id);
    row.Next();
    return {row.Text(0), row.Text(1), row.Text(2)};
}

// craft.id is ignored: the subselect gives the id of the craft already in the slot, or NULL, for
// which SQLite assigns a new one. A bare ? takes the number after the highest so far, so the first
// one is 3, appVersion, and the values must be passed in column order.
int64_t CraftTable::Store(const Craft& craft, const CraftFiles& files) {
    return m_database.Insert(
        "REPLACE INTO crafts (id, user_id, slot_no, app_version, uploaded_at, cleared, release_state, title, "
        "category_tag_id, description, thumbnail, thumbnail_large, document) "
        "VALUES ((SELECT id FROM crafts WHERE user_id = ?1 AND slot_no = ?2), ?1, ?2, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        craft.owner, craft.slot, craft.appVersion, craft.uploadedAt, craft.cleared, static_cast<int64_t>(craft.state),
        craft.commentary.title, craft.commentary.categoryTag, craft.commentary.description, files.thumbnail,
        files.thumbnailLarge, files.document);
}

// An id that is not stored matches no row and changes nothing, without an error.
void CraftTable::Update(const Craft& craft) {
    m_database.Run("UPDATE crafts SET release_state = ?, title = ?, category_tag_id = ?, description = ? WHERE id = ?",
                   static_cast<int64_t>(craft.state), craft.commentary.title, craft.commentary.categoryTag,
                   craft.commentary.description, craft.id);
}

}  // namespace server
