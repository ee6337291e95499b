#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// One request, under way from the moment it is made and moved on by Http::Poll. Destroying it aborts it.
/// Addresses are http, https or those of Http::PackageUrl. Only connecting has a time limit; any other is the caller's.
class HttpRequest {
public:
    /// A longer answer ends the request with an error.
    static constexpr size_t kMaxAnswerBytes = 64 << 20;

    /// Follows redirects.
    static HttpRequest Get(const std::string& url);
    /// Follows no redirect, which would hand the body to another address; being redirected is an error.
    static HttpRequest Post(const std::string& url, std::string body, const HttpHeaders& headers = {});

    /// A request that was moved from may only be assigned to or destroyed.
    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    /// Ends a request that is still under way, with an error.
    void Abort();

    bool IsDone() const;
    /// The share of the answer that has arrived: 0 while its length is unknown, 1 when done.
    float Progress() const;
    /// Empty unless the request failed. A status of 400 or more is a failure, its text like "HTTP 404".
    const std::string& Error() const;
    /// The answer, complete once the request is done.
    const std::string& Body() const;
    /// The address asked for; once done, the one that answered after redirects.
    const std::string& Url() const;

    struct Transfer;

private:
    explicit HttpRequest(const std::string& url);

    std::unique_ptr<Transfer> m_transfer;
};

/// What all requests share: open connections and trusted certificates.
class Http {
public:
    /// Moves every request on without waiting. The application calls it once a frame.
    static void Poll();

    /// Polls until no request is under way, for at most the given real time.
    static void WaitUntilIdle(std::chrono::microseconds limit);

    /// Trusts the certificates of a PEM file besides the system's. Throws std::runtime_error when it cannot be read.
    static void SetTrustedCertificate(const std::filesystem::path& path);

    /// The "jar:file://" address of a file in the assets folder. No other local file can be requested.
    static std::string PackageUrl(std::string_view relativePath);
};

}  // namespace engine
