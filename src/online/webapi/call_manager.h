#pragma once

#include "online/webapi/web_api.h"

/// Runs every feature's server calls, with what the player sees of them: the busy indicator, the retry question after
/// a time-out, and the maintenance notice that ends the app. The first one that a scene brings serves the whole run.
class WebApiCallManager : public Component {
public:
    static constexpr char SINGLE_BUTTON_STRING[] = "OK";
    static constexpr char RETRY_BUTTON_YES_STRING[] = "YES";
    static constexpr char RETRY_BUTTON_NO_STRING[] = "NO";

    static Ref<WebApiCallManager> Instance();

    /// Ends by calling `_callback` once with the endpoint's response, whatever its code. If the endpoint is destroyed
    /// meanwhile, the run ends without the callback.
    template <class API, class Callback>
    static Task ExecWebApi(Ref<API> _api, bool _enableRetry, Callback _callback, bool _isViewConnecting) {
        co_await Run(_api, _enableRetry, _isViewConnecting);
        if (_api) _callback(std::as_const(_api->Response()));
    }

    void OnCreate() override;

private:
    using Result = std::function<void(bool)>;

    static Task Run(Ref<velmor::physics::craft::webapi::WebApiBase> api, bool enableRetry, bool isViewConnecting);
    static Task ShowRetryDialog(Result _result);
    static Task ShowSingleButtonDialog(Result _result, const std::string& _msg);

    static inline Ref<WebApiCallManager> m_Instance;
};
