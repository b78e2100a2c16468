// One HTTP GET, carried out in the background and polled by its owner. Dropping it cancels it. Only http and https are
// fetched, or https alone when asked, also through redirects, and certificates are checked.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/files/background_task.h"

namespace Daub {

inline bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

inline bool IsSecureWebAddress(std::string_view url) {
    return url.starts_with("https://");
}

struct HttpOptions {
    std::map<std::string, std::string> headers;
    double timeoutSeconds = 30;
    size_t maxBodySize = 1 << 20;
    // Nothing over plain http, not even a redirect's target.
    bool secureOnly = false;
};

struct HttpResponse {
    enum class Result {
        SUCCESS,
        // No connection was made, it broke off, or the time ran out.
        CONNECTION_ERROR,
        // The status is 400 or above.
        STATUS_ERROR,
        // The server answered, but with too much or with a redirect that is not followed.
        DATA_ERROR,
    };

    Result result = Result::CONNECTION_ERROR;
    int status = 0;
    // What went wrong, for the log.
    std::string error;
    // Of the last answer, by their names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
};

class HttpRequest {
public:
    explicit HttpRequest(std::string url, HttpOptions options = {});
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    // From now on in this run, servers are trusted only when an authority in this PEM file vouches for them, in place
    // of the system's authorities: for tests that serve over TLS on loopback.
    static void TrustOnlyForThisRun(std::string authoritiesFile);

    bool IsDone() const { return task.IsDone(); }
    Routine Done() const { return task.Done(); }
    // Once it is done.
    const HttpResponse& Response() const;

private:
    class Transfer;

    std::shared_ptr<Transfer> transfer;
    BackgroundTask task;
};

}  // namespace Daub
