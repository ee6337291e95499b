#include "server/web/web_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include "server/api/api.h"
#include "server/web/files.h"

namespace server {
namespace {

using httplib::Request;
using httplib::Response;

constexpr char kLoopback[] = "127.0.0.1";
/// The largest craft, with both thumbnails, takes under 2 MB.
constexpr size_t kMaxBodyBytes = 8 << 20;
/// A kept connection occupies a thread.
constexpr size_t kThreads = 32;
constexpr size_t kCallsPerConnection = 100'000;

/// The request's body may be unread, so the connection is of no further use.
void Reject(Response& response, int status) {
    response.status = status;
    response.set_header("Connection", "close");
}

/// Counts the bytes itself: the library's limit covers neither chunked nor compressed bodies.
std::optional<std::string> ReadBody(const Request& request, const httplib::ContentReader& read) {
    std::string body;
    const auto append = [&](const char* bytes, size_t count) {
        return body.append(bytes, count).size() <= kMaxBodyBytes;
    };
    if (request.is_multipart_form_data() || !read(append)) return std::nullopt;
    return body;
}

}  // namespace

WebServer::WebServer(const CertificateFiles& files, int port)
    : m_http(std::make_unique<httplib::SSLServer>(files.certificate.c_str(), files.key.c_str())), m_port(port) {
    if (!m_http->is_valid()) throw std::runtime_error("cannot use " + files.certificate.string() + " and its key");

    m_http->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    m_http->set_keep_alive_max_count(kCallsPerConnection);
    m_http->set_payload_max_length(kMaxBodyBytes);
    // Otherwise every call waits some 40 ms for an acknowledgement.
    m_http->set_tcp_nodelay(true);
    // The library's own options would let two servers share a port without either noticing.
    m_http->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Before routing, so that the body of a stray request is never gathered in memory.
    m_http->set_pre_routing_handler([this](const Request& request, Response& response) {
        if (request.method == "POST" && m_apiPaths.contains(request.path))
            return httplib::Server::HandlerResponse::Unhandled;
        AnswerWithFile(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });

    if (port == 0) m_port = m_http->bind_to_any_port(kLoopback);
    if (port == 0 ? m_port < 0 : !m_http->bind_to_port(kLoopback, port))
        throw std::runtime_error(fmt::format("cannot listen on port {}", port));
}

WebServer::~WebServer() = default;

std::string WebServer::Origin() const { return fmt::format("https://{}:{}", kLoopback, m_port); }

void WebServer::ServeApi(const std::string& prefix, Api& api) {
    for (const Route& route : Api::Routes()) {
        m_apiPaths.insert(prefix + route.path);
        m_http->Post(prefix + route.path,
                     [&api, route](const Request& request, Response& response, const httplib::ContentReader& read) {
                         const std::optional<std::string> body = ReadBody(request, read);
                         if (!body) return Reject(response, 400);
                         response.set_content(api.Answer(route, *body), "application/json; charset=utf-8");
                     });
    }
}

void WebServer::ServeFolder(const std::string& prefix, const std::filesystem::path& folder) {
    m_folders[prefix] = folder;
}

void WebServer::Run() {
    if (!m_http->listen_after_bind()) throw std::runtime_error("cannot accept connections");
}

void WebServer::AnswerWithFile(const Request& request, Response& response) const {
    for (const auto& [prefix, folder] : m_folders) {
        if ((request.method != "GET" && request.method != "HEAD") || !request.path.starts_with(prefix)) continue;
        if (const std::optional<File> file = ReadFileInside(folder, request.path.substr(prefix.size())))
            return response.set_content(file->bytes, file->contentType);
    }
    Reject(response, 404);
}

}  // namespace server
