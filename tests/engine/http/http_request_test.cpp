/*
 * Sends real requests to loopback servers and checks the outcome, the body and what the server
 * saw. Route supplies the answers for all tests but the last, whose server withholds its answer.
 * The servers' request logs matter as much as the responses, since they show what was never sent.
 */
#include "engine/http/http_request.h"

#include <future>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/core/assets.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace Daub {
namespace {

using Result = HttpResponse::Result;
using HttpRequestTest = EngineTest;

LoopbackServer::Answer Route(const LoopbackServer::Request& request) {
    if (request.target == "/") return {.body = "hello", .headers = {{"ETag", "v1"}}};
    if (request.target == "/moved") return {.status = 302, .headers = {{"Location", "/"}}};
    // Redirects to itself, so only the client can end the chain.
    if (request.target == "/circle") return {.status = 302, .headers = {{"Location", "/circle"}}};
    if (request.target == "/to-file") return {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}};
    // One byte more than the limit of 100 that the test sets.
    if (request.target == "/huge") return {.body = std::string(101, 'x')};
    return {.status = 404};
}

TEST_F(HttpRequestTest, TellsItsOutcomesApartAndFetchesOnlyFromTheWeb) {
    LoopbackServer server(Route);
    // A file address gives DATA_ERROR when a server redirects to it, but CONNECTION_ERROR when it
    // is asked for directly. The body stays empty in both cases.
    const std::tuple<std::string, Result, std::string> cases[] = {
        {server.Url("/moved"), Result::SUCCESS, "hello"}, {server.Url("/missing"), Result::STATUS_ERROR, ""},
        {server.Url("/huge"), Result::DATA_ERROR, ""},    {server.Url("/circle"), Result::DATA_ERROR, ""},
        {server.Url("/to-file"), Result::DATA_ERROR, ""}, {"file:///etc/passwd", Result::CONNECTION_ERROR, ""},
    };
    for (const auto& [url, result, body] : cases) {
        const HttpRequest request(url, {.maxBodySize = 100});
        EXPECT_EQ(request.Response().result, result) << url;
        EXPECT_EQ(request.Response().body, body) << url;
    }
    server.Stop();
    EXPECT_EQ(HttpRequest(server.Url()).Response().result, Result::CONNECTION_ERROR);
}

TEST_F(HttpRequestTest, HeadersGoBothWaysButCannotBeSmuggled) {
    const LoopbackServer server(Route);
    // The line break inside the second value would start a header of its own if it were sent as it
    // stands.
    const HttpRequest request(server.Url(), {.headers = {{"If-None-Match", "v0"}, {"A", "b\r\nEvil: 1"}}});
    EXPECT_EQ(request.Response().headers.at("etag"), "v1");
    EXPECT_EQ(server.Requests().at(0).headers.at("If-None-Match"), "v0");
    EXPECT_FALSE(server.Requests().at(0).headers.contains("Evil"));
}

TEST_F(HttpRequestTest, AServerWhoseCertificateIsNotTrustedIsNotAsked) {
    const std::string certificate = Assets::Path("../test-certificate.pem");
    const LoopbackServer server(Route, LoopbackServer::Tls{certificate, Assets::Path("../test-key.pem")});
    const HttpRequest request(server.Url());
    EXPECT_EQ(request.Response().result, Result::CONNECTION_ERROR);
    EXPECT_THAT(request.Response().error, testing::HasSubstr("certificate"));
    // The certificate is refused during the handshake, before a request is sent.
    EXPECT_TRUE(server.Requests().empty());

    // A client that trusts the certificate is answered.
    httplib::Client trusting(server.Url(""));
    trusting.set_ca_cert_path(certificate.c_str());
    trusting.enable_server_certificate_verification(true);
    // Shows that the server itself works, so the failure above comes from the missing trust.
    EXPECT_EQ(trusting.Get("/")->body, "hello");
}

TEST_F(HttpRequestTest, ASecureOnlyRequestNeverGoesOverPlainHttp) {
    const LoopbackServer plain(Route);
    const std::string certificate = Assets::Path("../test-certificate.pem");
    // Makes the secure server acceptable, so that the refusals below are about plain HTTP and not
    // about the certificate.
    HttpRequest::TrustOnlyForThisRun(certificate);
    const LoopbackServer secure(
        [&plain](const LoopbackServer::Request& request) {
            // Leads from HTTPS to plain HTTP. `plain` is captured by reference, so it must be
            // declared before this server.
            if (request.target == "/down")
                return LoopbackServer::Answer{.status = 302, .headers = {{"Location", plain.Url()}}};
            return Route(request);
        },
        LoopbackServer::Tls{certificate, Assets::Path("../test-key.pem")});
    const std::tuple<std::string, Result, std::string> cases[] = {
        {secure.Url("/moved"), Result::SUCCESS, "hello"},
        {secure.Url("/down"), Result::DATA_ERROR, ""},
        {plain.Url(), Result::CONNECTION_ERROR, ""},
    };
    for (const auto& [url, result, body] : cases) {
        const HttpRequest request(url, {.secureOnly = true});
        EXPECT_EQ(request.Response().result, result) << url;
        EXPECT_EQ(request.Response().body, body) << url;
    }
    // Neither the direct request nor the redirected one reached the plain server.
    EXPECT_TRUE(plain.Requests().empty());

    // Any other request follows the same redirect.
    EXPECT_EQ(HttpRequest(secure.Url("/down")).Response().body, "hello");
    EXPECT_EQ(plain.Requests().size(), 1U);
}

TEST_F(HttpRequestTest, ASilentServerHoldsUpNeitherAFrameNorAQuit) {
    std::promise<void> mayAnswer;
    const LoopbackServer server([wait = mayAnswer.get_future().share()](const LoopbackServer::Request&) {
        wait.wait();
        return LoopbackServer::Answer{};
    });
    {
        // With an hour's timeout this request cannot end by itself during the test. The second one
        // gives up after 0.05 seconds while this one still waits.
        const HttpRequest pending(server.Url(), {.timeoutSeconds = 3600});
        engine.Update(FRAME);
        EXPECT_EQ(HttpRequest(server.Url(), {.timeoutSeconds = 0.05}).Response().result, Result::CONNECTION_ERROR);
        EXPECT_FALSE(pending.IsDone());
    }
    engine.SettleBackgroundWork();
    // Set only after the background work has settled, which therefore had to happen without an
    // answer. The server's handlers stay blocked until this point.
    mayAnswer.set_value();
}

}  // namespace
}  // namespace Daub
