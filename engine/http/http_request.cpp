/*
 * Runs a GET through libcurl on a BackgroundTask. The owner and the worker share one Transfer: its
 * constructor takes in what the request needs, Run prepares the handle, moves the data and sorts
 * the outcome into a response, and the owner reads that after the task has ended. While it runs,
 * the owner's one way to reach the worker is the cancelled flag. The worker holds its own pointer
 * to the Transfer, so the HttpRequest may go first.
 */
#include "engine/http/http_request.h"

#include <algorithm>
#include <atomic>
#include <cctype>

#include <curl/curl.h>

#include "engine/core/run_state.h"

namespace Daub {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr const char* SECURE_PROTOCOLS = "https";
constexpr long MAX_REDIRECTS = 5;
constexpr int FIRST_ERROR_STATUS = 400;
// How soon a cancelled transfer notices.
constexpr int POLL_MILLISECONDS = 50;

template <class T, auto RELEASE>
using Owned = std::unique_ptr<T, decltype([](T* handle) { RELEASE(handle); })>;

// tolower is undefined for negative char values, hence the unsigned char.
std::string LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Empty for the system's.
struct TrustedAuthorities {
    std::string file;
};

}  // namespace

// Everything but `cancelled` belongs to the worker until the task is done.
class HttpRequest::Transfer {
public:
    // Reads the run's state here, on the thread that makes the request, since the worker must not
    // touch it.
    Transfer(std::string address, HttpOptions wanted)
        : url(std::move(address)), options(std::move(wanted)), authorities(RunState<TrustedAuthorities>().file) {}

    void Run() {
        // A local static is initialised once per process, even when several workers arrive
        // together.
        [[maybe_unused]] static const CURLcode INITIALIZED = curl_global_init(CURL_GLOBAL_DEFAULT);
        Owned<curl_slist, curl_slist_free_all> headerLines;
        for (const auto& [name, value] : options.headers) {
            const std::string line = name + ": " + value;
            // A line break in a value would start a header of its own.
            if (line.find_first_of("\r\n") == std::string::npos) {
                headerLines.reset(curl_slist_append(headerLines.release(), line.c_str()));
            }
        }
        // Declared after the header list and so cleaned up before it: libcurl uses the list
        // without copying it.
        const Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
        SetUp(easy.get(), headerLines.get());
        Conclude(easy.get(), Perform(easy.get()));
    }

    std::atomic<bool> cancelled = false;
    HttpResponse response;

private:
    void SetUp(CURL* easy, curl_slist* headerLines) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerLines);
        const char* protocols = options.secureOnly ? SECURE_PROTOCOLS : PROTOCOLS;
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
        // The defaults, but they must never be lost: a server has to prove that it is the one named.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!authorities.empty()) {
            curl_easy_setopt(easy, CURLOPT_CAINFO, authorities.c_str());
            // Without this, a default certificate folder could still count besides the file.
            curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        }
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A name lookup that hangs must not hold up a cancellation, or a quit.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }

    static size_t Receive(const char* data, size_t /*one*/, size_t size, Transfer* self) {
        // Any other count than the one received makes libcurl give up. With a limit of 1048576, a
        // body of exactly that size passes and one more byte does not.
        if (self->response.body.size() + size > self->options.maxBodySize) return CURL_WRITEFUNC_ERROR;
        self->response.body.append(data, size);
        return size;
    }

    // The multi interface hands control back between steps, so the loop can look at the cancelled
    // flag after each wait of at most 50 milliseconds.
    CURLcode Perform(CURL* easy) const {
        const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        curl_multi_add_handle(multi.get(), easy);
        int running = 0;
        while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !cancelled) {
            curl_multi_poll(multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
        int moreMessages = 0;
        const CURLMsg* message = curl_multi_info_read(multi.get(), &moreMessages);
        // No message means that the transfer was stopped before its end. The result is copied out,
        // as removing the handle invalidates the message.
        const CURLcode outcome = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy);
        return outcome;
    }

    void Conclude(CURL* easy, CURLcode outcome) {
        using enum HttpResponse::Result;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (outcome != CURLE_OK) {
            // A redirect to ftp ends with the status of the redirect, say 302, and is a
            // DATA_ERROR; an ftp address given at the start has status 0 and is a
            // CONNECTION_ERROR.
            const bool refusedHere = outcome == CURLE_WRITE_ERROR || outcome == CURLE_TOO_MANY_REDIRECTS ||
                                     (outcome == CURLE_UNSUPPORTED_PROTOCOL && status != 0);
            response.result = refusedHere ? DATA_ERROR : CONNECTION_ERROR;
            response.error = outcome == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(outcome);
            response.body.clear();
            return;
        }
        response.result = status >= FIRST_ERROR_STATUS ? STATUS_ERROR : SUCCESS;
        if (response.result == STATUS_ERROR) response.error = "HTTP status " + std::to_string(status);
        // The -1 picks the last answer after redirects. A name that comes twice keeps its later
        // value.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
            response.headers[LowerCase(header->name)] = header->value;
        }
    }

    std::string url;
    HttpOptions options;
    std::string authorities;
};

HttpRequest::HttpRequest(std::string url, HttpOptions options)
    : transfer(std::make_shared<Transfer>(std::move(url), std::move(options))),
      task([work = transfer] { work->Run(); }) {}

HttpRequest::~HttpRequest() {
    // Does not wait: the worker sees the flag at its next turn.
    transfer->cancelled = true;
}

void HttpRequest::TrustOnlyForThisRun(std::string authoritiesFile) {
    RunState<TrustedAuthorities>().file = std::move(authoritiesFile);
}

const HttpResponse& HttpRequest::Response() const {
    // Blocks if need be, so that the worker's writes are complete and visible before they are
    // read.
    task.Finish();
    return transfer->response;
}

}  // namespace Daub
