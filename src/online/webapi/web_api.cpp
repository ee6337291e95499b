/*
 * Carries out one server call: builds the body, posts it over HTTPS, waits frame by frame and
 * reads the answer into the response. Every outcome ends as the response's last error code, which
 * callers must check, since failures are not thrown to them. When the server rejects the session,
 * the call logs in again and repeats itself, up to a limit.
 */
#include "online/webapi/web_api.h"

#include <cxxabi.h>

#include "engine/io/http.h"
#include "engine/io/settings.h"
#include "online/webapi/account_endpoints.h"
#include "online/webapi/preference.h"

namespace velmor::physics::craft::webapi {

using Code = BrixWebApiErrorCode;

Task WebApiBase::Execute(std::function<void(const WebApiResponse&)> response) {
    const Ref<WebApiBase> self = this;
    co_await ExecWebAPI();
    // The endpoint may be destroyed during the wait, and the handle then tests false; touching
    // Response() would be invalid.
    if (self) response(Response());
}

Task WebApiBase::ExecWebAPI() { co_await StartTask(ExecWebAPIImpl()); }

std::string WebApiBase::GetWebApiUrlWithFqdn() {
    const std::string url = Settings::Get("server.url");
    // An empty setting gives just "/", which Post then refuses.
    return url.ends_with('/') ? url : url + '/';
}

Task WebApiBase::ExecWebAPIImpl() {
    if (GetWebApiUriWithRelative().empty()) {
        Response().SetLastErrorCode(Code::ERROR_CLIENT_EXCEPTION);
        Log::Error("GetWebApiUriWithRelative() returned empty or null : {}", object()->Name());
        co_return;
    }

    co_await Post();
    while (Response().GetLastErrorCode() == Code::ERROR_SESSION) {
        // Counted before the comparison: from 0 and with a limit of 2, say, two logins are tried
        // and the third session error ends the call, with ERROR_SESSION left as its result.
        if (++SessionIdRetryCount() > SESSION_ERROR_RETRY_LIMIT) {
            SessionIdRetryCount() = 0;
            co_return;
        }

        const auto login = WebApiFactory::CreateWebApi<BrixWebApiAuthUserAccount>();
        login->object()->SetParent(object());  // So that it ends with this call.
        // The header reads the stored session id at each post, so the rejected one must go before
        // the login. An OK login answer stores the new one, which the repeated Post sends.
        BrixWebApiPreference::SetSessionId(std::nullopt);
        login->Request().UUID = BrixWebApiPreference::UUID();
        co_await login->ExecWebAPI();
        login->Dispose();
        // The caller gets the reason the login failed in place of ERROR_SESSION, which also ends
        // the loop.
        if (const int32_t code = login->Response().GetLastErrorCode(); code != Code::OK)
            co_return Response().SetLastErrorCode(code);
        co_await Post();
    }
}

Task WebApiBase::Post() {
    // Set first, so that the early return below and a failed transfer both leave this code; a
    // timeout or an answer replaces it.
    Response().SetLastErrorCode(Code::ERROR_HTTP_CONNECTION);
    const std::string url = GetWebApiUrlWithFqdn() + GetWebApiUriWithRelative();
    if (!url.starts_with("https://")) {
        // The body holds the account's secrets.
        Log::Error("The game server's address must begin with https://");
        co_return;
    }

    Json body;
    CommonHeader().ToJSON(body);
    Request().ToJSON(body);
    const auto http = HttpRequest::Post(url, WriteJson(body), {{"Content-Type", "application/json; charset=utf-8"}});
    const Stopwatch stopwatch;
    // Completion is tested before the time, so an answer that has arrived is used even if the
    // frame came late.
    while (!http.IsDone()) {
        if (stopwatch.ElapsedMilliseconds() > HTTP_TIMEOUT)
            co_return Response().SetLastErrorCode(Code::ERROR_HTTP_TIMEOUT);
        co_await NextFrame();
    }

    if (http.Error().empty())
        ReadAnswer(http.Body());
    else
        Log::Warning("{}: {}", GetWebApiUriWithRelative(), http.Error());
}

void WebApiBase::ReadAnswer(const std::string& text) {
    try {
        // Text that is not JSON is read as a null document, where the required status_code is
        // missing, so it ends like any other unreadable answer.
        if (Response().ParseFromJSON(ParseJson(text).value_or(Json()))) return;
    } catch (const JsonError& error) {
        Log::Error("Unreadable answer of {}: {}", GetWebApiUriWithRelative(), error.what());
    }
    // Must come after the parsing, which may already have set the code to OK before a later key
    // failed.
    Response().SetLastErrorCode(Code::ERROR_PARSE_RESPONSE);
}

std::string WebApiFactory::ClassName(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence std::free. If demangling fails, the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Cuts the namespaces off: "a::b::Login" gives "Login". Without a colon rfind gives npos,
    // which plus 1 is 0, so the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace velmor::physics::craft::webapi
