/*
 * Handles accounts: creating them, signing in, names, profiles and moving to another device. A
 * user can have several devices, each known by a UUID, and each device several sign-ins. Create
 * and ExecuteHandOff add a device and sign it in, while Login signs in a known one. UUIDs, sign-in
 * ids and hand-off codes are stored as hashes, so the answer that first carries one is the only
 * place to learn it.
 */
#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "server/api/call.h"
#include "server/storage/craft_table.h"
#include "server/storage/secrets.h"

namespace server {
namespace {

constexpr size_t kMaxNameCharacters = 32;
/// Every start of the game signs in anew; only the latest few stay valid.
constexpr int64_t kSignInsKept = 32;

void SignIn(Call& call, Caller who) {
    const std::string id = NewSignInId();
    call.database.Run("INSERT INTO sign_ins (device_id, id_hash) VALUES (?, ?)", who.device, Hash(id));
    // Skips the newest 32 sign-ins of this device and deletes the rest; in SQLite a limit of -1
    // means no limit. The 33rd sign-in thus removes the first, and other devices are unaffected.
    call.database.Run(
        "DELETE FROM sign_ins WHERE id IN "
        "(SELECT id FROM sign_ins WHERE device_id = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        who.device, kSignInsKept);
    call.answer["session_id"] = id;
    call.answer["user_id"] = who.user;
    // Padded with zeros to nine digits: user 42 is shown as 000000042.
    call.answer["display_id"] = fmt::format("{:09}", who.user);
}

void SignInWithNewUuid(Call& call, int64_t user) {
    const std::string uuid = NewUuid();
    call.answer["uu_id"] = uuid;
    SignIn(call,
           {user, call.database.Insert("INSERT INTO devices (user_id, uuid_hash) VALUES (?, ?)", user, Hash(uuid))});
}

void Create(Call& call) { SignInWithNewUuid(call, call.database.Insert("INSERT INTO users DEFAULT VALUES")); }

void Login(Call& call) {
    // Looks up by hash, as the UUID itself is not stored. An unknown one fails with its own
    // status.
    Rows row =
        call.database.Query("SELECT user_id, id FROM devices WHERE uuid_hash = ?", Hash(call.request.Text("uu_id")));
    Require(row.Next(), Status::FailedToLogin);
    SignIn(call, {row.Integer(0), row.Integer(1)});
}

void Rename(Call& call) {
    const std::string name = call.request.Text("name");
    // Counts characters rather than bytes, so 32 letters of any script fit. Nothing is written
    // unless both checks pass.
    Require(!name.empty() && CountCharacters(name) <= kMaxNameCharacters, Status::NameLength);
    call.config.bannedWords.Check(name);
    call.database.Run("UPDATE users SET name = ? WHERE id = ?", name, call.SignedIn().user);
}

void Profile(Call& call) {
    // Uploads come from a stored counter, releases are counted from the user's crafts at each
    // call, and the other counts are fixed at 0.
    const int64_t user = call.request.Integer("target_user_id");
    Rows row = call.database.Query("SELECT name, upload_count FROM users WHERE id = ?", user);
    Require(row.Next());
    call.answer["user_data"] = {
        {"user_id", user},
        {"name", row.Text(0)},
        {"played_count", 0},
        {"cleared_count", 0},
        {"thumbsup_count", 0},
        {"upload_count", row.Integer(1)},
        {"release_count", std::ranges::count_if(CraftTable(call.database).AllOf(user), &Craft::IsPublic)},
        {"mylist_count", 0},
        {"report_count", 0},
        {"followed_count", 0},
    };
}

void CreateHandOffCode(Call& call) {
    const std::string code = NewHandOffCode();
    const Caller& issuer = call.SignedIn();
    // A new code replaces the user's unused one, so at most one is open. Used codes stay, so that
    // ExecuteHandOff can tell a used code from an unknown one.
    call.database.Run("DELETE FROM handoff_codes WHERE user_id = ? AND NOT used", issuer.user);
    call.database.Run("INSERT INTO handoff_codes (code_hash, user_id, issuer_id) VALUES (?, ?, ?)", Hash(code),
                      issuer.user, issuer.device);
    call.answer["handoff_code"] = code;
}

/// Forgives small letters, spaces and hyphens.
std::string AsIssued(std::string_view typed) {
    std::string code;
    // Turns "ab-12 cd" into "AB12CD". The letters are unsigned because isspace and toupper are
    // undefined for negative values.
    for (const unsigned char letter : typed)
        if (!std::isspace(letter) && letter != '-') code += static_cast<char>(std::toupper(letter));
    return code;
}

// Adds a device to the code's user and leaves the old ones alone; FinishHandOff removes those
// later. A used code is refused with its own status, except for the device that issued it.
void ExecuteHandOff(Call& call) {
    const std::string hash = Hash(AsIssued(call.request.Text("handoff_code")));
    Rows row = call.database.Query("SELECT user_id, issuer_id, used FROM handoff_codes WHERE code_hash = ?", hash);
    Require(row.Next());
    // The issuing device does not start again without a hand-off, so until one is finished the code stays good
    // there: the taker may never have received its UUID.
    const bool isIssuer = call.caller && call.caller->device == row.Integer(1);
    Require(!row.Integer(2) || isIssuer, Status::HandOffCodeUsed);
    SignInWithNewUuid(call, row.Integer(0));
    call.database.Run("UPDATE handoff_codes SET used = 1 WHERE code_hash = ?", hash);
}

/// Revokes only UUIDs older than the caller's: the game may repeat this at every start, even during a later hand-off.
void FinishHandOff(Call& call) {
    // If the taker is device 5, device 3 is deleted and a later device 7 stays. A repeated call
    // finds nothing more to delete.
    const Caller& taker = call.SignedIn();
    call.database.Run("DELETE FROM devices WHERE user_id = ? AND id < ?", taker.user, taker.device);
    // Not limited to the taker's user: unused codes without an issuer are removed whoever they
    // belong to.
    call.database.Run("DELETE FROM handoff_codes WHERE issuer_id IS NULL AND NOT used");
}

void CheckText(Call& call) { call.config.bannedWords.Check(call.request.Text("text")); }

// Rows without an access take Route's default. The three open to anyone are those a device calls
// before it has a sign-in.
constexpr Route kRoutes[] = {
    {"/user/create", Create, Route::Access::Anyone},
    {"/user/login", Login, Route::Access::Anyone},
    {"/user/update", Rename},
    {"/user/craftdata", Profile},
    {"/user/createhandoffcode", CreateHandOffCode},
    {"/user/executehandoff", ExecuteHandOff, Route::Access::Anyone},
    {"/user/finishhandoff", FinishHandOff},
    {"/util/ngword", CheckText},
};

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const Route> AccountRoutes() { return kRoutes; }

}  // namespace server
