#include "server/api/api.h"

#include <cstdio>

#include "server/storage/secrets.h"

namespace server {
namespace {

std::optional<Caller> Identify(Database& database, const Fields& request) {
    const std::string signInId = request.TextOrEmpty("session_id");
    if (!request.Has("user_id")) return std::nullopt;
    Rows row = database.Query(
        "SELECT user_id, device_id FROM sign_ins JOIN devices ON devices.id = device_id "
        "WHERE id_hash = ? AND user_id = ?",
        Hash(signInId), request.Integer("user_id"));
    if (!row.Next()) return std::nullopt;
    return Caller{row.Integer(0), row.Integer(1)};
}

std::string Failure(Status status) { return engine::WriteJson({{"status_code", status}}); }

}  // namespace

std::vector<Route> Api::Routes() {
    std::vector<Route> routes;
    for (const auto topic : {AccountRoutes(), MasterRoutes(), CraftRoutes()})
        routes.insert(routes.end(), topic.begin(), topic.end());
    return routes;
}

std::string Api::Answer(const Route& route, std::string_view body) {
    try {
        return engine::WriteJson(Run(route, body));
    } catch (const Refusal& refusal) {
        return Failure(refusal.status);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brix-server: %s: %s\n", route.path, error.what());
        return Failure(dynamic_cast<const DatabaseError*>(&error) ? Status::DatabaseException
                                                                  : Status::ServerException);
    }
}

Json Api::Run(const Route& route, std::string_view body) {
    Require(!m_config.maintenance, Status::Maintenance);
    const Json parsed = Required(engine::ParseJson(body));
    const Fields request(parsed);
    request.CheckTexts({"os_name", "os_version", "app_version", "device_name", "platform_name", "locale"});

    const std::scoped_lock lock(m_mutex);
    Transaction transaction(m_database);
    Call call{m_database, m_config, request, Identify(m_database, request)};
    Require(call.caller || route.access == Route::Access::Anyone, Status::NotSignedIn);

    // The game stores the id of every answer. It gets its own back, since its other calls may be under way with it.
    call.answer = {{"status_code", Status::Ok}, {"session_id", parsed.value("session_id", Json())}};
    route.handle(call);
    transaction.Commit();
    return std::move(call.answer);
}

}  // namespace server
