/*
 * Runs the game against a real local server, and on request against a scripted one. Every switch
 * goes through PointGameAt, which writes the address both to the options, for later restarts, and
 * to the settings, for the application now running.
 */
#include "support/online_test.h"

#include "engine/io/http.h"
#include "engine/io/settings.h"
#include "online/webapi/account_endpoints.h"
#include "online/webapi/preference.h"

using namespace velmor::physics::craft::webapi;

OnlineTest::OnlineTest(glm::ivec2 screen) : EngineTest(screen) {
    // The server must run before its certificate can be read.
    RestartServer();
    options.ca = server->Certificate();
    Http::SetTrustedCertificate(options.ca);
}

// The fake server would wait for requests that the game still has under way.
OnlineTest::~OnlineTest() { driver.reset(); }

int32_t OnlineTest::Register() {
    const auto answer = Call<BrixWebApiRegisterUserAccount>();
    EXPECT_EQ(answer.GetLastErrorCode(), BrixWebApiErrorCode::OK);
    BrixWebApiPreference::SetUserIdAsInteger(answer.UserId);
    BrixWebApiPreference::SetUUID(answer.UUID);
    BrixWebApiPreference::SetDisplayId(answer.DisplayId);
    return answer.UserId;
}

void OnlineTest::SwitchDevice(const std::string& name) {
    options.data = folder / name;
    Restart();
}

void OnlineTest::RestartServer(std::vector<std::string> arguments) {
    // emplace destroys the old server before it makes the new one, so the two never share the
    // folder.
    server.emplace(folder / "server", std::move(arguments));
    UseRealServer();
}

FakeServer& OnlineTest::UseFakeServer() {
    // Made once and kept, so going back to the real server does not end it.
    if (!m_fake) m_fake.emplace(folder / "server");
    PointGameAt(m_fake->Url());
    return *m_fake;
}

void OnlineTest::UseRealServer() { PointGameAt(server->Url()); }

void OnlineTest::PointGameAt(const std::string& url) {
    options.server = url;
    Settings::Set("server.url", url);
}
