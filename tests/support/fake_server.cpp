#include "support/fake_server.h"

#include <deque>
#include <latch>

#include <httplib.h>

#include "server/certificate.h"

struct FakeServer::State {
    explicit State(const server::CertificateFiles& files) : http(files.certificate.c_str(), files.key.c_str()) {}

    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.matches[1], request.get_header_value("Content-Type"),
                            engine::ParseJson(request.body).value_or(nullptr)});
        if (script.empty()) throw std::runtime_error("the script has ended");
        response.body = std::move(script.front());
        script.pop_front();
        lock.unlock();
        if (response.body == kNoAnswer) ending.wait();
    }

    httplib::SSLServer http;
    std::mutex mutex;
    std::deque<std::string> script;
    std::vector<Received> requests;
    std::latch ending{1};
    std::jthread listener;
};

FakeServer::FakeServer(const std::filesystem::path& data) {
    create_directories(data);
    m_state = std::make_unique<State>(server::EnsureCertificate(data));
    httplib::Server& http = m_state->http;
    http.set_tcp_nodelay(true);
    http.set_keep_alive_max_count(1);  // Stopping would wait for kept connections.
    http.Post("/brixsrv/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
        m_state->Answer(request, response);
    });
    m_url = "https://127.0.0.1:" + std::to_string(http.bind_to_any_port("127.0.0.1")) + "/brixsrv/";
    m_state->listener = std::jthread([&http] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
}

FakeServer::~FakeServer() {
    m_state->ending.count_down();
    m_state->http.stop();
    m_state->listener.join();
}

void FakeServer::Script(const std::vector<std::string>& answers) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->script.insert(m_state->script.end(), answers.begin(), answers.end());
}

std::vector<FakeServer::Received> FakeServer::Requests() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->requests;
}
