/*
 * Times small requests to a server on this machine through the game's own HTTP client. It trusts
 * the server's certificate, creates an account, and then sends the same signed-in list request 500
 * times, one after the other, and takes the median.
 */
#include "driver/driver.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "figure.h"
#include "support/local_server.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

Json Call(const std::string& url, const Json& body) {
    const HttpRequest request = HttpRequest::Post(url, WriteJson(body));
    Http::WaitUntilIdle(20s);
    // An answer that does not parse becomes an empty object. Its missing status is not 0 either,
    // so it throws like a refused call.
    Json answer = ParseJson(request.Body()).value_or(Json::object());
    if (answer["status_code"] != 0) throw std::runtime_error("the call failed: " + request.Error() + request.Body());
    return answer;
}

/// By the wall clock, since the time is spent in two programs and between them.
double SmallCallMilliseconds() {
    const TempDir data;
    const LocalServer server(data.Path());
    const Driver driver({.mode = DisplayOptions::Mode::Software});
    Http::SetTrustedCertificate(server.Certificate());
    // Creating the account is the first call and is not timed, so setting up the connection does
    // not count.
    const Json account = Call(server.Url() + "/user/create", Json::object());
    const Json header = {{"user_id", account["user_id"]}, {"session_id", account["session_id"]}};

    std::vector<double> times(500);
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        Call(server.Url() + "/craft/craftlist", header);
        time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    return Median(times);
}

const RegisterFigure kSmallCall{
    {"small_call_ms", "a signed-in call to the local server on a kept connection", 5, SmallCallMilliseconds}};

}  // namespace
