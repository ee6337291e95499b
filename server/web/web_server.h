#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "server/certificate.h"

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace server {

class Api;

/// HTTPS on loopback.
class WebServer {
public:
    /// Port 0 takes a free one. Connections wait from here on until Run. Throws when it cannot listen.
    WebServer(const CertificateFiles& files, int port);
    ~WebServer();

    /// "https://127.0.0.1:8443"
    std::string Origin() const;

    /// POST of the prefix followed by a route's path. The API must outlive the server.
    void ServeApi(const std::string& prefix, Api& api);
    /// GET of the prefix followed by a file's path inside the folder, which need not exist.
    void ServeFolder(const std::string& prefix, const std::filesystem::path& folder);

    void Run();

private:
    void AnswerWithFile(const httplib::Request& request, httplib::Response& response) const;

    std::unique_ptr<httplib::SSLServer> m_http;
    int m_port;
    std::set<std::string> m_apiPaths;
    std::map<std::string, std::filesystem::path> m_folders;
};

}  // namespace server
