/*
 * Runs an HTTP or HTTPS server on a thread of its own, on a port that the system picks, and
 * answers GET and POST from queues that a test fills. A request is logged and takes its answer
 * from the queue of its path under one mutex, since handlers and the test run on different
 * threads. Stalled handlers sleep on a flag, which the destructor raises before it stops the
 * server and joins the thread.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <deque>
#include <thread>

namespace {

std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> owner(X509_new(), X509_free);
    X509* certificate = owner.get();
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name and the key signs its own certificate, so a client that
    // checks certificates refuses it unless told to accept it.
    X509_set_issuer_name(certificate, name);
    // Valid from now for 3600 seconds, one hour.
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key.get());
    X509_sign(certificate, key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

struct LoopbackServer::Running {
    Response Take(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        std::deque<Response>& queue = responses[request.path];
        if (queue.empty()) return {.status = 404};
        const Response response = queue.front();
        // With A and B queued, the requests get A, B, B and so on, since the last one stays.
        if (queue.size() > 1) queue.pop_front();
        return response;
    }

    void Answer(const httplib::Request& request, httplib::Response& answer) {
        // The lock is released before the answer is delivered, so a stalled one holds up neither
        // Serve nor Requests.
        const Response response = Take(request);
        answer.status = response.status;
        for (const auto& [name, value] : response.headers) answer.set_header(name, value);
        switch (response.delivery) {
            case Response::Delivery::Whole: answer.body = response.body; break;
            case Response::Delivery::Stall: isStopping.wait(false); break;
            case Response::Delivery::Unending:
                // The provider runs after this method has returned, so it holds its own copy of
                // the response.
                answer.set_chunked_content_provider("text/plain", [this, response](size_t, httplib::DataSink& sink) {
                    sink.write(response.body.data(), response.body.size());
                    isStopping.wait(false);
                    return false;
                });
        }
    }

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::string origin;
    std::atomic<bool> isStopping = false;
    std::mutex mutex;  // guards the two below
    std::map<std::string, std::deque<Response>> responses;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Security security) : _running(std::make_unique<Running>()) {
    Running& running = *_running;
    const bool isPlain = security == Security::Plain;
    running.server = isPlain ? std::make_unique<httplib::Server>() : SelfSignedServer();
    httplib::Server& server = *running.server;
    const httplib::Server::Handler answer = std::bind_front(&Running::Answer, &running);
    server.Get(".*", answer).Post(".*", answer);
    server.set_keep_alive_max_count(1);          // an idle connection would hold up the stop
    server.set_socket_options([](socket_t) {});  // no sharing of the port with a test that runs alongside

    // Binding before the thread starts makes the port known for the origin and lets a failure
    // reach the caller.
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("No loopback port is free");
    running.origin = fmt::format("{}://127.0.0.1:{}", isPlain ? "http" : "https", port);
    running.thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Wakes the stalled handlers first; otherwise the join would wait for them forever.
    _running->isStopping = true;
    _running->isStopping.notify_all();
    _running->server->stop();
    _running->thread.join();
}

void LoopbackServer::Serve(const std::string& path, Response response) {
    const std::lock_guard lock(_running->mutex);
    _running->responses[path].push_back(std::move(response));
}

std::string LoopbackServer::Url(const std::string& path) const { return _running->origin + path; }

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(_running->mutex);
    return _running->requests;
}
