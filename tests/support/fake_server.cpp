/*
 * Takes HTTPS posts on a loopback port and picks each answer in a fixed order: a pending fault for
 * that path, then the next scripted body, then a relay to the upstream server. Requests are
 * handled on pool threads while the test calls in from its own, so the fault, script, upstream and
 * record of requests share one mutex.
 */
#include "support/fake_server.h"

#include <deque>
#include <latch>
#include <optional>
#include <utility>

#include <httplib.h>

#include "server/certificate.h"

struct FakeServer::State {
    struct Fault {
        std::string path, answer;
        bool isCarriedOut;
    };

    explicit State(const server::CertificateFiles& files)
        : certificate(files.certificate), http(files.certificate.c_str(), files.key.c_str()) {}

    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::string answer = Choose(request);
        // Choose has released the mutex by now, so a request held here does not block the others.
        if (answer == kNoAnswer) ending.wait();
        // One byte is promised and the provider fails without sending it, which makes httplib drop
        // the connection.
        if (answer == kCutOff)
            response.set_content_provider(1, "", [](size_t, size_t, httplib::DataSink&) { return false; });
        else
            response.body = answer;
    }

    std::string Choose(const httplib::Request& request) {
        // Held during a relay as well, so relayed requests reach the upstream one at a time, in
        // the order recorded.
        const std::scoped_lock lock(mutex);
        // Recorded before an answer is chosen, so failed requests are listed too. A body that does
        // not parse is kept as null.
        requests.push_back({request.matches[1], request.get_header_value("Content-Type"),
                            engine::ParseJson(request.body).value_or(nullptr)});
        if (fault && fault->path == requests.back().path) {
            // The upstream acts on the request but its reply is dropped, as if lost on the way
            // back. Should the relay throw, the fault stays pending.
            if (fault->isCarriedOut) Relay(request);
            // Clears the fault while taking its answer, so it strikes once and uses up no scripted
            // answer.
            return std::exchange(fault, std::nullopt)->answer;
        }
        if (script.empty()) return Relay(request);
        const std::string answer = std::move(script.front());
        script.pop_front();
        return answer;
    }

    std::string Relay(const httplib::Request& request) const {
        // httplib turns an exception from a handler into HTTP 500.
        if (upstream.empty()) throw std::runtime_error("the script has ended");
        httplib::Client client(upstream);
        // The upstream's certificate is checked against this server's own, so the two need to
        // share one, as by using the same data folder.
        client.set_ca_cert_path(certificate.c_str());
        client.set_tcp_nodelay(true);
        const auto result = client.Post(request.path.c_str(), request.body, "application/json");
        if (!result) throw std::runtime_error("the relay failed");
        return result->body;
    }

    std::string certificate, upstream;
    std::optional<Fault> fault;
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
    // Each request that is left waiting keeps a thread.
    http.new_task_queue = [] { return new httplib::ThreadPool(16); };
    http.set_keep_alive_max_count(1);  // Stopping would wait for kept connections.
    http.Post("/brixsrv/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
        m_state->Answer(request, response);
    });
    // Binding before the thread starts makes the port known for the URL; listening blocks, hence
    // the thread.
    m_url = "https://127.0.0.1:" + std::to_string(http.bind_to_any_port("127.0.0.1")) + "/brixsrv/";
    m_state->listener = std::jthread([&http] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
}

FakeServer::~FakeServer() {
    // Held requests must be let go first, or stopping would wait for their handlers without end.
    m_state->ending.count_down();
    m_state->http.stop();
    m_state->listener.join();
}

void FakeServer::Script(const std::vector<std::string>& answers) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->script.insert(m_state->script.end(), answers.begin(), answers.end());
}

void FakeServer::RelayTo(std::string origin) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->upstream = std::move(origin);
}

void FakeServer::Spoil(std::string path, std::string answer, bool isCarriedOut) {
    const std::scoped_lock lock(m_state->mutex);
    // There is room for one fault, so a new one replaces any still pending.
    m_state->fault = {std::move(path), std::move(answer), isCarriedOut};
}

bool FakeServer::IsSpoiling() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->fault.has_value();
}

std::vector<FakeServer::Received> FakeServer::Requests() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->requests;
}
