/*
 * Answers GET requests on the loopback address from a background thread, passing each to the
 * handler and recording it. The server's threads and the test share the handler and the recorded
 * requests under one mutex. The port outlives the server object, so a Stop and a Start lead back
 * to the same address.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>

namespace Daub {
namespace {

constexpr const char* HOST = "127.0.0.1";

}  // namespace

struct LoopbackServer::State {
    std::mutex mutex;
    Handler handler;
    std::vector<Request> requests;
    int port = 0;
    std::optional<Tls> tls;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;

    void Serve(const httplib::Request& in, httplib::Response& out) {
        const std::scoped_lock lock(mutex);
        // The handler runs with the lock held, which keeps its calls one at a time. It must
        // therefore not call SetHandler or Requests on this server, which take the same lock.
        const Answer answer =
            handler(requests.emplace_back(Request{in.target, {in.headers.begin(), in.headers.end()}}));
        out.status = answer.status;
        out.body = answer.body;
        out.headers = {answer.headers.begin(), answer.headers.end()};
    }
};

LoopbackServer::LoopbackServer(Handler handler, std::optional<Tls> tls) : state(std::make_unique<State>()) {
    state->tls = std::move(tls);
    // A proxy that the machine is set up with must not get between the game and this server.
    setenv("no_proxy", HOST, 1);
    // The handler is in place before the server starts, so no request can meet an empty one.
    SetHandler(std::move(handler));
    Start();
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return std::string(state->tls ? "https://" : "http://") + HOST + ":" + std::to_string(state->port) + path;
}

void LoopbackServer::SetHandler(Handler handler) {
    const std::scoped_lock lock(state->mutex);
    state->handler = std::move(handler);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

void LoopbackServer::Start() {
    state->server = state->tls
                        ? std::make_unique<httplib::SSLServer>(state->tls->certificate.c_str(), state->tls->key.c_str())
                        : std::make_unique<httplib::Server>();
    httplib::Server& server = *state->server;
    server.Get(".*", [this](const httplib::Request& in, httplib::Response& out) { state->Serve(in, out); });
    // Port 0 means a first start, which takes any free port and remembers it. Later starts bind
    // that same number again.
    const bool bound =
        state->port == 0 ? (state->port = server.bind_to_any_port(HOST)) > 0 : server.bind_to_port(HOST, state->port);
    if (!bound) throw std::runtime_error("The test server cannot get its port");
    // Binding is done by now, so its failure is thrown to the caller and not lost in the thread.
    // The wait below lets Start return only once the server runs.
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

void LoopbackServer::Stop() {
    // Not joinable means never started or already stopped, so the destructor may follow an
    // explicit Stop.
    if (!state->thread.joinable()) return;
    state->server->stop();
    state->thread.join();
}

}  // namespace Daub
