/*
 * Runs HTTP requests on one curl multi handle that all transfers share, without threads of its
 * own. Get and Post start a transfer and return at once; data moves only while Http::Poll runs,
 * which also hands each finished transfer its result. A transfer counts as under way exactly while
 * it holds an easy handle, and releasing that handle lowers the shared count that polling and
 * waiting look at. Addresses of packaged files skip curl and are answered before Get returns.
 */
#include "engine/io/http.h"

#include <algorithm>
#include <stdexcept>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <strings.h>

#include "engine/core/global.h"
#include "engine/core/paths.h"
#include "engine/io/file.h"

namespace engine {
namespace {

constexpr std::string_view kPackageScheme = "jar:file://";
constexpr const char* kProtocols = "http,https";

/// Shared with the transfers, so that a request may outlive the application.
struct Connections {
    // The library must be initialised before the multi handle is made, and the destructor undoes
    // both in reverse.
    Connections() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    Connections(const Connections&) = delete;
    ~Connections() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
    int inFlight = 0;
};

struct Client {
    std::shared_ptr<Connections> connections;  ///< Made for the first request.
    std::string trustedPem;
};

Global<Client> g_client;

int InFlight() { return g_client->connections ? g_client->connections->inFlight : 0; }

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return false;
    in_addr address{};
    const bool loopback = strcasecmp(host, "localhost") == 0 || std::string_view(host) == "[::1]" ||
                          (inet_pton(AF_INET, host, &address) == 1 && ntohl(address.s_addr) >> 24 == 127);
    curl_free(host);
    return loopback;
}

// Expects an address that starts with kPackageScheme, which Get has checked.
std::optional<std::string> ReadPackagedFile(std::string_view url) {
    if (url.find('\0') != std::string_view::npos) return std::nullopt;
    // Both are empty when they do not exist, and free of ".." and links when they do.
    std::error_code error;
    const auto package = std::filesystem::canonical(Paths::Assets(), error);
    const auto file = std::filesystem::canonical(url.substr(kPackageScheme.size()), error);
    // Paths are compared part by part: with the package at "/a/assets", the file "/a/assets2/x"
    // differs at the second part and is refused. An empty package path would be a prefix of
    // everything, so it is ruled out first.
    if (package.empty() || std::ranges::mismatch(package, file).in1 != package.end()) return std::nullopt;
    return ReadFile(file);
}

}  // namespace

// The state of one request. Curl keeps pointers to this object, its error buffer and its upload,
// so it must not change its address; HttpRequest holds it by pointer, and moving a request leaves
// it in place.
struct HttpRequest::Transfer {
    ~Transfer() { Release(); }

    /// Options may be added until the next poll.
    void Start() {
        Client& client = *g_client;
        if (!client.connections) client.connections = std::make_shared<Connections>();
        connections = client.connections;

        easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        // Poll gets from a finished easy handle back to its transfer through this pointer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 30L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, detail);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // One poll a frame reads few buffers, so their size bounds the speed of a download.
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 512L << 10);
        // An empty proxy turns off those that the environment names as well.
        if (IsLoopback(url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (!client.trustedPem.empty()) {
            // This takes the place of the system's bundle file; its folder of certificates stays trusted.
            curl_blob pem{client.trustedPem.data(), client.trustedPem.size(), CURL_BLOB_COPY};
            curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &pem);
            curl_easy_setopt(easy, CURLOPT_CAINFO, static_cast<const char*>(nullptr));
        }
        curl_multi_add_handle(connections->multi, easy);
        ++connections->inFlight;
    }

    // Curl passes a size of 1, so `count` is the number of bytes. Returning fewer than were given
    // makes curl end the transfer with a write error, for which Finish then gives the real reason.
    // An answer of exactly kMaxAnswerBytes still passes.
    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        transfer.tooLarge = transfer.body.size() + count > kMaxAnswerBytes;
        if (transfer.tooLarge) return 0;
        transfer.body.append(bytes, count);
        return count;
    }

    // Everything is read from the easy handle before Release, which frees it and the address that
    // `last` points to. The size limit is tested first because it also shows up as a curl error. A
    // redirect that was not followed ends as an error such as "HTTP 302", while a 204 leaves the
    // error empty.
    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (char* last = nullptr; curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &last) == CURLE_OK && last)
            url = last;

        if (tooLarge)
            error = "The answer is too large";
        else if (result != CURLE_OK)
            error = detail[0] ? detail : curl_easy_strerror(result);
        else if (status >= 300)
            error = "HTTP " + std::to_string(status);
        Release();
    }

    // May be called repeatedly: without an easy handle it does nothing, so the count drops once
    // for each Start. The handle leaves the multi handle before it is freed, and the header list,
    // which curl does not copy, is freed after it.
    void Release() {
        if (!easy) return;
        curl_multi_remove_handle(connections->multi, easy);
        curl_easy_cleanup(std::exchange(easy, nullptr));
        curl_slist_free_all(std::exchange(headers, nullptr));
        --connections->inFlight;
    }

    std::string url;
    std::string upload;
    std::string body;
    std::string error;
    bool tooLarge = false;
    std::shared_ptr<Connections> connections;
    CURL* easy = nullptr;  ///< Set while under way.
    curl_slist* headers = nullptr;
    char detail[CURL_ERROR_SIZE] = {};
};

HttpRequest::HttpRequest(const std::string& url) : m_transfer(std::make_unique<Transfer>()) { m_transfer->url = url; }

HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::Get(const std::string& url) {
    HttpRequest request(url);
    Transfer& transfer = *request.m_transfer;
    if (!url.starts_with(kPackageScheme)) {
        transfer.Start();
        curl_easy_setopt(transfer.easy, CURLOPT_FOLLOWLOCATION, 1L);
    } else if (std::optional<std::string> bytes = ReadPackagedFile(url)) {
        // No easy handle was made, so the request is done already and needs no poll.
        transfer.body = std::move(*bytes);
    } else {
        transfer.error = "No such file in the package";
    }
    return request;
}

// The body moves into the transfer first, since curl sends it from there without a copy. Its
// length is given explicitly, so it may contain zero bytes. A header name with nothing after the
// colon, as in "Expect:", tells curl to leave that header out.
HttpRequest HttpRequest::Post(const std::string& url, std::string body, const HttpHeaders& headers) {
    HttpRequest request(url);
    Transfer& transfer = *request.m_transfer;
    transfer.upload = std::move(body);
    transfer.Start();
    // Asking leave to send a large body would cost a round trip.
    transfer.headers = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : headers)
        transfer.headers = curl_slist_append(transfer.headers, fmt::format("{}: {}", name, value).c_str());
    curl_easy_setopt(transfer.easy, CURLOPT_HTTPHEADER, transfer.headers);
    curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.upload.size()));
    curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDS, transfer.upload.data());
    return request;
}

// A request that is already done keeps its outcome. Otherwise the part of the body that has
// arrived stays readable.
void HttpRequest::Abort() {
    if (IsDone()) return;
    m_transfer->Release();
    m_transfer->error = "Aborted";
}

bool HttpRequest::IsDone() const { return !m_transfer->easy; }

// Curl reports -1 for an unknown length, which yields 0. With 25 of 100 bytes received the result
// is 0.25.
float HttpRequest::Progress() const {
    if (IsDone()) return 1;
    curl_off_t length = 0;
    curl_easy_getinfo(m_transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? std::min(1.0f, static_cast<float>(Body().size()) / static_cast<float>(length)) : 0;
}

const std::string& HttpRequest::Error() const { return m_transfer->error; }

const std::string& HttpRequest::Body() const { return m_transfer->body; }

const std::string& HttpRequest::Url() const { return m_transfer->url; }

void Http::Poll() {
    if (InFlight() == 0) return;
    CURLM* multi = g_client->connections->multi;
    int remaining = 0;
    curl_multi_perform(multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Finish removes the easy handle, after which the message is no longer valid; its result
        // is therefore passed by value and the message not touched again.
        static_cast<HttpRequest::Transfer*>(transfer)->Finish(message->data.result);
    }
}

// Polls at least once, even with a limit of zero. Requests still under way at the deadline are
// left running, not aborted.
void Http::WaitUntilIdle(std::chrono::microseconds limit) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + limit;
    for (Poll(); InFlight() > 0; Poll()) {
        // Rounding up turns the last 0.4 ms into a wait of 1 ms; rounding down would give up
        // before the limit.
        const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
        if (left <= 0) return;
        curl_multi_poll(g_client->connections->multi, nullptr, 0, static_cast<int>(left), nullptr);
    }
}

// A file that cannot be read becomes an empty text and fails the same test as one without a
// certificate. The throw comes before the assignment, so an earlier certificate stays. Requests
// already started keep the copy they were given.
void Http::SetTrustedCertificate(const std::filesystem::path& path) {
    std::string pem = ReadFile(path).value_or("");
    if (pem.find("-----BEGIN CERTIFICATE-----") == std::string::npos)
        throw std::runtime_error("cannot read a certificate from " + path.string());
    g_client->trustedPem = std::move(pem);
}

std::string Http::PackageUrl(std::string_view relativePath) {
    return std::string(kPackageScheme) + std::filesystem::absolute(Paths::Assets() / relativePath).string();
}

}  // namespace engine
