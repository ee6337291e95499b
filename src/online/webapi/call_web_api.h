#pragma once

#include "online/webapi/call_manager.h"
#include "online/webapi/error_code.h"

/// Whether a call shows the busy indicator while it runs.
inline constexpr bool kIndicator = true, kNoIndicator = false;

template <class API>
using RequestOf = std::remove_cvref_t<decltype(std::declval<API&>().Request())>;

/// One whole server call: makes the endpoint, runs it with the retry question allowed, and hands `onAnswer` the
/// response, whatever its code. The endpoint goes when the task ends or is stopped.
template <class API, class OnAnswer>
Task CallWebApi(RequestOf<API> request, bool showsIndicator, OnAnswer onAnswer) {
    const Ref<API> api = velmor::physics::craft::webapi::WebApiFactory::CreateWebApi<API>();
    const struct Disposal {
        Ref<Object> endpoint;
        ~Disposal() { Destroy(endpoint); }
    } disposal{api->object()};

    api->Request() = std::move(request);
    co_await WebApiCallManager::ExecWebApi(api, true, std::move(onAnswer), showsIndicator);
}
