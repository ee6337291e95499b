/*
 * Sets up the tables in one transaction, so that a failure halfway leaves none of the new ones
 * behind. Accounts are rows of users; devices, hand-off codes and crafts refer to them, and
 * sign-ins refer to devices. Deleting a device takes its sign-ins along but only clears the issuer
 * of its codes, while a user with rows left in the other tables cannot be deleted.
 */
#include "server/storage/schema.h"

namespace server {

// IF NOT EXISTS makes this harmless to repeat, but it also leaves an existing table as it is: a
// column added to the text below does not reach a database that already has the table.
void CreateTables(Database& database) {
    Transaction transaction(database);
    database.RunScript(R"sql(
        CREATE TABLE IF NOT EXISTS users (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            name TEXT NOT NULL DEFAULT '',
            upload_count INTEGER NOT NULL DEFAULT 0
        );

        -- One UUID that opens an account. There are several only during a hand-off; a later one has a higher id.
        CREATE TABLE IF NOT EXISTS devices (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            user_id INTEGER NOT NULL REFERENCES users,
            uuid_hash TEXT NOT NULL UNIQUE
        );

        CREATE TABLE IF NOT EXISTS sign_ins (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            device_id INTEGER NOT NULL REFERENCES devices ON DELETE CASCADE,
            id_hash TEXT NOT NULL UNIQUE
        );
        CREATE INDEX IF NOT EXISTS sign_ins_by_device ON sign_ins (device_id);

        -- A used code stays, so that it can be told from an unknown one.
        CREATE TABLE IF NOT EXISTS handoff_codes (
            code_hash TEXT PRIMARY KEY,
            user_id INTEGER NOT NULL REFERENCES users,
            issuer_id INTEGER REFERENCES devices ON DELETE SET NULL,
            used INTEGER NOT NULL DEFAULT 0
        );

        -- The large columns come last, so that reading the others skips them.
        CREATE TABLE IF NOT EXISTS crafts (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            user_id INTEGER NOT NULL REFERENCES users,
            slot_no INTEGER NOT NULL,
            app_version TEXT NOT NULL,
            uploaded_at INTEGER NOT NULL,  -- microseconds since 1970, UTC
            cleared INTEGER NOT NULL,
            release_state INTEGER NOT NULL,
            title TEXT NOT NULL,
            category_tag_id INTEGER NOT NULL,
            description TEXT NOT NULL,
            thumbnail TEXT NOT NULL,
            thumbnail_large TEXT NOT NULL,
            document TEXT NOT NULL,
            UNIQUE (user_id, slot_no)
        );
    )sql");
    // Without this the destructor would roll the new tables back.
    transaction.Commit();
}

}  // namespace server
