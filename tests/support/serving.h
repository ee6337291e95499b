#pragma once

#include <string>
#include <thread>

#include <httplib.h>

#include "engine/core/global.h"

/// Runs a server on loopback while it lives.
class Serving {
public:
    explicit Serving(httplib::Server& server) : m_server(server) {
        server.set_tcp_nodelay(true);
        port = std::to_string(server.bind_to_any_port("127.0.0.1"));
        m_thread = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Serving() {
        engine::ResetGlobals();  // The server would wait for the kept connections.
        m_server.stop();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + port + path; }

    std::string port;

private:
    httplib::Server& m_server;
    std::jthread m_thread;
};
