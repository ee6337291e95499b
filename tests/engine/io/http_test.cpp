/*
 * Sends requests through Http to small servers in the same process and checks bodies, final
 * addresses and error texts. A test sets up its handlers, starts Serving, and lets Fetch or
 * Finished wait until the transfer is over. Failures arrive as text in Error, which is empty on
 * success; no exception reports them.
 */
#include "engine/io/http.h"

#include <future>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/core/global.h"
#include "engine/core/paths.h"
#include "engine/io/file.h"
#include "support/serving.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

HttpRequest Finished(HttpRequest request) {
    // The limit keeps a stuck transfer from hanging the run; IsDone below then fails.
    Http::WaitUntilIdle(20s);
    EXPECT_TRUE(request.IsDone());
    return request;
}

HttpRequest Fetch(const std::string& url) { return Finished(HttpRequest::Get(url)); }

TEST(Http, PostsBytesAndHeadersOverAKeptConnectionWithoutAProxy) {
    httplib::Server server;
    server.Post("/echo",
                [](const Request& in, Response& out) { out.body = in.get_header_value("Content-Type") + in.body; });
    server.Get("/port", [](const Request& in, Response& out) { out.body = std::to_string(in.remote_port); });
    const Serving serving(server);

    // The explicit length keeps the zero byte, which would otherwise end the string after "a".
    const std::string bytes("a\0b", 3);
    // Names a proxy where nothing is expected to listen, so a request that heeded the variable
    // would fail.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    const HttpRequest echo = Finished(HttpRequest::Post(serving.Url("/echo"), bytes, {{"Content-Type", "x/y"}}));
    unsetenv("http_proxy");
    EXPECT_EQ(echo.Error(), "");
    EXPECT_EQ(echo.Body(), "x/y" + bytes);
    // The server answers with the client's port. Two equal answers mean that the second request
    // reused the connection.
    EXPECT_EQ(Fetch(serving.Url("/port")).Body(), Fetch(serving.Url("/port")).Body());
}

TEST(Http, FollowsRedirectsAndReportsFailures) {
    httplib::Server server;
    server.Get("/page", [](const Request&, Response& out) { out.body = "page"; });
    server.Get("/go", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
    server.Get("/endless", [](const Request&, Response& out) {
        // Sends blocks of 1 MiB without end or announced length, so the client has to count what
        // arrives and give up by itself.
        out.set_chunked_content_provider("x/y", [block = std::string(1 << 20, 'x')](size_t, httplib::DataSink& sink) {
            return sink.write(block.data(), block.size());
        });
    });
    const Serving serving(server);

    const HttpRequest moved = Fetch(serving.Url("/go?to=/page"));
    EXPECT_EQ(moved.Body(), "page");
    // Url gives the address reached after the redirect, not the one asked for.
    EXPECT_EQ(moved.Url(), serving.Url("/page"));
    EXPECT_EQ(Fetch(serving.Url("/missing")).Error(), "HTTP 404");
    EXPECT_EQ(Fetch(serving.Url("/endless")).Error(), "The answer is too large");
    // A server must not be able to lead a request from HTTP to a local file.
    EXPECT_NE(Fetch(serving.Url("/go?to=file:///etc/passwd")).Error(), "");
    EXPECT_NE(Fetch("http://127.0.0.1:1/").Error(), "");
}

TEST(Http, ShowsProgressAndAborts) {
    // Declared before the server, so that it outlives the handler that refers to it.
    std::promise<void> release;
    httplib::Server server;
    server.Get("/half", [&](const Request&, Response& out) {
        // Announces 8 bytes, sends 4 and then blocks, which holds the progress at 4 / 8 = 0.5
        // until the test lets go. A promise gives out its future once, so this address can serve a
        // single request.
        out.set_content_provider(8, "x/y", [&](size_t, size_t, httplib::DataSink& sink) {
            sink.write("half", 4);
            release.get_future().wait();
            return false;
        });
    });
    const Serving serving(server);

    HttpRequest request = HttpRequest::Get(serving.Url("/half"));
    // Nobody keeps this handle; dropping it must not disturb the other request.
    HttpRequest::Get(serving.Url("/dropped-at-once"));
    while (request.Progress() == 0) Http::WaitUntilIdle(1ms);
    EXPECT_EQ(request.Progress(), 0.5f);
    request.Abort();
    // The handler is still blocked here, so Abort takes effect without waiting for the server.
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.Error(), "Aborted");
    // Frees the blocked handler, without which the server could not finish when Serving is
    // destroyed.
    release.set_value();
}

TEST(Http, ChecksTheCertificateAndItsHostName) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("localhost"), -1, -1, 0);
    // Subject and issuer are the same and the key signs itself, so no certificate store knows this
    // one until the test adds it.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago, so that a small difference between clocks does not matter, and for
    // one hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    const TempDir folder;
    BIO* file = BIO_new_file((folder / "cert.pem").c_str(), "w");
    PEM_write_bio_X509(file, certificate.get());
    // Closes the file, so the whole certificate is on disk before Http reads it.
    BIO_free(file);

    httplib::SSLServer server(certificate.get(), key.get());
    const Serving serving(server);
    const auto errorFrom = [&](const std::string& host) {
        return Fetch("https://" + host + ":" + serving.port).Error();
    };
    EXPECT_TRUE(errorFrom("localhost").starts_with("SSL"));
    Http::SetTrustedCertificate(folder / "cert.pem");
    // The server has no handlers, so a 404 proves that the TLS handshake went through.
    EXPECT_EQ(errorFrom("localhost"), "HTTP 404");
    // Same server and same trusted certificate, but the host differs from the "localhost" it was
    // issued for.
    EXPECT_TRUE(errorFrom("127.0.0.1").starts_with("SSL"));
    EXPECT_THROW(Http::SetTrustedCertificate(folder / "missing.pem"), std::runtime_error);
}

TEST(Http, ReadsNoLocalFileOutsideThePackage) {
    EXPECT_EQ(Fetch(Http::PackageUrl("settings.toml")).Body(), ReadFile(Paths::Assets() / "settings.toml"));
    // Tries to climb out with "..", with an absolute path and with a plain file address, and also
    // asks for a missing and an empty name.
    for (const std::string& url :
         {Http::PackageUrl("../bin/brix-tests"), Http::PackageUrl("/etc/passwd"), Http::PackageUrl("missing"),
          Http::PackageUrl(""), std::string("file:///etc/passwd")}) {
        const HttpRequest request = Fetch(url);
        EXPECT_NE(request.Error(), "") << url;
        EXPECT_TRUE(request.Body().empty()) << url;
    }
    ResetGlobals();
}

}  // namespace
}  // namespace engine
