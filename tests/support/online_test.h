#pragma once

#include "online/webapi/web_api.h"
#include "support/engine_test.h"
#include "support/fake_server.h"
#include "support/local_server.h"

/// An EngineTest whose game is pointed at a real server of its own. The device starts without an account.
class OnlineTest : public EngineTest {
protected:
    explicit OnlineTest(glm::ivec2 screen = {1280, 720});
    ~OnlineTest() override;

    /// Registers an account and stores its identity, as the first start does. Gives the user id.
    int32_t Register();
    /// Restarts the application on the data of another device, which is new the first time. The first one is "data".
    void SwitchDevice(const std::string& name);
    /// Kills the server and starts another on the same data.
    void RestartServer(std::vector<std::string> arguments = {});
    /// Sends the game's calls to a scripted server, until UseRealServer.
    FakeServer& UseFakeServer();
    void UseRealServer();

    /// Runs one call to its end, without the call manager's dialogs. `fill` gets the request.
    template <class API, class Fill>
    auto Call(const Fill& fill) {
        const Ref<API> api = velmor::physics::craft::webapi::WebApiFactory::CreateWebApi<API>();
        fill(api->Request());
        const TaskHandle call = api->StartTask(api->ExecWebAPI());
        driver->RunUntil([&] { return !call.IsRunning(); }, "the server's answer");
        api->Dispose();
        return api->Response();
    }
    template <class API>
    auto Call() {
        return Call<API>([](auto&) {});
    }

    std::optional<LocalServer> server;

private:
    void PointGameAt(const std::string& url);

    std::optional<FakeServer> m_fake;
};
