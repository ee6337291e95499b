#pragma once

#include <algorithm>
#include <typeinfo>

#include "online/webapi/messages.h"

namespace velmor::physics::craft::webapi {

/// One call to the game server: posts the header and the request, reads the answer into the response, and signs in
/// again when the session has lapsed. Whatever goes wrong ends as the response's result code.
///
/// Features run one through CallWebApi.
class WebApiBase : public Component {
public:
    /// Milliseconds.
    static constexpr int64_t HTTP_TIMEOUT = 60'000;
    static constexpr int32_t SESSION_ERROR_RETRY_LIMIT = 5;

    /// Runs the call on the endpoint's own object and hands over the response, unless that object is gone by then.
    Task Execute(std::function<void(const WebApiResponse&)> response);
    /// The same without the callback.
    Task ExecWebAPI();
    /// Destroys the endpoint's object, aborting a call under way.
    void Dispose() { Destroy(object()); }

    const WebApiCommonHeader& CommonHeader() const { return header; }
    /// The setting "server.url", ending in a slash.
    static std::string GetWebApiUrlWithFqdn();
    /// Begins with a slash. The server expects the two in a row.
    virtual std::string GetWebApiUriWithRelative() const { return {}; }

    /// No endpoint keeps anything between calls.
    Task Init() { co_return; }
    bool HasResidualTask() const { return false; }
    bool LoadState() { return true; }
    void SaveState() {}

    virtual WebApiRequest& Request() = 0;
    virtual WebApiResponse& Response() = 0;

private:
    virtual int32_t& SessionIdRetryCount() = 0;

    Task ExecWebAPIImpl();
    Task Post();
    void ReadAnswer(const std::string& text);

    WebApiCommonHeader header;
};

template <class TRequest, class TResponse>
class WebApi : public WebApiBase {
public:
    TRequest& Request() override { return request; }
    TResponse& Response() override { return response; }

private:
    int32_t& SessionIdRetryCount() override { return *sessionIdRetryCount; }

    /// The session errors of this type of endpoint. Only passing the limit resets it.
    static inline Global<int32_t> sessionIdRetryCount;
    TRequest request;
    TResponse response;
};

/// A string literal as a template argument.
template <size_t size>
struct RelativePath {
    constexpr RelativePath(const char (&literal)[size]) { std::copy_n(literal, size, text); }
    char text[size];
};

template <RelativePath path, class TRequest, class TResponse>
class Endpoint : public WebApi<TRequest, TResponse> {
public:
    std::string GetWebApiUriWithRelative() const override { return path.text; }
};

class WebApiFactory {
public:
    /// An endpoint on a new object of the scene, named after its class.
    template <class T>
    static Ref<T> CreateWebApi() {
        return Object::Create(ClassName(typeid(T)))->Add<T>();
    }

private:
    static std::string ClassName(const std::type_info& type);
};

}  // namespace velmor::physics::craft::webapi
