// A real HTTP server on a free loopback port, which answers every GET through one function.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Daub {

class LoopbackServer {
public:
    struct Request {
        // With its query.
        std::string target;
        std::map<std::string, std::string> headers;
    };
    struct Answer {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
    };
    // Runs on the server's threads, one call at a time.
    using Handler = std::function<Answer(const Request&)>;

    // Over TLS with this certificate and its key, both PEM files.
    struct Tls {
        std::string certificate;
        std::string key;
    };

    explicit LoopbackServer(Handler handler, std::optional<Tls> tls = std::nullopt);
    ~LoopbackServer();

    // "http://127.0.0.1:port" (or https) and the path.
    std::string Url(const std::string& path = "/") const;
    void SetHandler(Handler handler);
    std::vector<Request> Requests() const;
    // While it is stopped, connections are refused. It comes back on the same port.
    void Stop();
    void Start();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Daub
