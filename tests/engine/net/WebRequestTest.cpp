/*
 * Drives web requests against loopback servers, plain and TLS, and checks bodies, files, statuses
 * and error texts. A request moves only while the world ticks, so the tests alternate frames with
 * short sleeps that let the server's thread work. Addresses that break the rules end inside the
 * call that makes the request, while other failures show up after some frames. A failed request
 * carries an error text, and the failures looked at more closely also have status 0 and no trace
 * of the address.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/loop/World.h"
#include "engine/net/WebRequest.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"
#include "tests/loopback/LoopbackServer.h"

using namespace Engine;
using TarnTest::LoopbackReply;
using TarnTest::LoopbackServer;

namespace {

// Frames until the request is done, in real time (the bytes come from another thread).
void RunUntilDone(const std::shared_ptr<WebRequest>& request,
                  std::chrono::seconds limit = std::chrono::seconds(10)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!request->IsDone() && std::chrono::steady_clock::now() < end) {
        World::Get().Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failed ASSERT returns from this helper only; the calling test still goes on to its next
    // line.
    ASSERT_TRUE(request->IsDone()) << "request still running";
}

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened reads as
// an empty string.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class WebRequestTest : public TarnTest::FreshWorld {
protected:
    LoopbackServer server;
    TarnTest::TempFolder temp;
};

// An error text carries nothing of the address it was about.
void ExpectNoAddress(const WebResult& r, const std::string& url, int port) {
    // The port is also searched for on its own, since a text could leave out the full address and
    // still give away part of it.
    EXPECT_EQ(r.error.find(url), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find(std::to_string(port)), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find("127.0.0.1"), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find("localhost"), std::string::npos) << r.error;
}

// The request is taken by value, so the coroutine's own copy keeps it alive while suspended. `out`
// is a bare pointer: the result it points to has to outlive the coroutine.
Task<void> FetchInto(std::shared_ptr<WebRequest> request, WebResult* out) {
    *out = co_await request->Completion();
}

}  // namespace

TEST_F(WebRequestTest, GetsAReplyIntoMemoryOnlyWhenTheFramesPumpIt) {
    server.Reply("GET", "/hello", LoopbackReply::Of(200, "hi there"));
    server.Reply("GET", "/gone", LoopbackReply::Of(404, "no"));
    auto request = WebRequest::Get(server.Url("/hello"));
    // Real time passes here but no frame does. The request counts as in flight, yet the server has
    // seen nothing of it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(request->IsDone());  // nothing moves between frames
    EXPECT_TRUE(server.Received().empty());
    EXPECT_EQ(WebPump::InFlight(), 1);

    WebResult awaited;
    // The coroutine has to be waiting before the frames start, so that completion is what resumes
    // it. By the time the request is seen as done, `awaited` is filled.
    FetchInto(request, &awaited).Forget();
    RunUntilDone(request);
    EXPECT_TRUE(request->Result().Succeeded());
    EXPECT_EQ(request->Result().status, 200);
    EXPECT_EQ(request->Result().body, "hi there");
    EXPECT_EQ(awaited.body, "hi there");
    EXPECT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(WebPump::InFlight(), 0);

    auto missing = WebRequest::Get(server.Url("/gone"));
    RunUntilDone(missing);
    EXPECT_EQ(missing->Result().status, 404);  // a reply, if not a success
    // The error text stays empty because a reply did arrive. Code that looks only at the error
    // would take a 404 for a success; Succeeded() tells them apart.
    EXPECT_TRUE(missing->Result().error.empty());
    EXPECT_FALSE(missing->Result().Succeeded());
}

TEST_F(WebRequestTest, PostsAUrlEncodedForm) {
    server.Reply("POST", "/form", LoopbackReply::Of(200, "{}"));
    // Sent without escaping, the "&" would cut the first value off after "Tarn " and start another
    // field. The "=", the spaces and the non-ASCII character have to survive the round trip as
    // well.
    auto request = WebRequest::PostForm(server.Url("/form"), {{"name", "Tarn & co"}, {"text", "湖 = lake?"}});
    RunUntilDone(request);
    ASSERT_TRUE(request->Result().Succeeded()) << request->Result().error;
    auto got = server.Received();
    // ASSERT, because the lines below index got[0].
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(got[0].params.find("name")->second, "Tarn & co");
    EXPECT_EQ(got[0].params.find("text")->second, "湖 = lake?");
}

TEST_F(WebRequestTest, DownloadsToAFileWithItsFractionAndCanBeAborted) {
    std::string body(4000, 'x');
    // 4000 bytes in pieces of 500 make eight pieces with 20 ms between them, which spreads the
    // download over many frames and gives the loop a fraction to see.
    server.Reply("GET", "/big", LoopbackReply::Of(200, body).Chunks(500, std::chrono::milliseconds(20)));
    auto file = temp.Path() / "big.bin";
    auto request = WebRequest::GetToFile(server.Url("/big"), file);
    // Starts below the valid range, so the later check fails if no fraction strictly between 0 and
    // 1 was ever seen.
    float seenBetween = -1;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request->IsDone() && std::chrono::steady_clock::now() < end) {
        World::Get().Tick();
        float p = request->Progress();
        if (p > 0 && p < 1) seenBetween = p;
        // The file may appear during the very tick that ends the request, so its absence is
        // checked only while the request is still running.
        if (!request->IsDone()) {
            EXPECT_FALSE(std::filesystem::exists(file)) << "the file appears only whole";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(request->Result().Succeeded()) << request->Result().error;
    EXPECT_GT(seenBetween, 0.0f);
    EXPECT_EQ(ReadFile(file), body);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));

    auto aborted = temp.Path() / "aborted.bin";
    auto second = WebRequest::GetToFile(server.Url("/big"), aborted);
    // Twenty frames of about 2 ms come to some 40 ms, well short of the 140 ms or so the paced
    // body needs, so the abort lands in the middle of the transfer.
    for (int i = 0; i < 20; ++i) {
        World::Get().Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    second->Abort();
    // No tick comes between the abort and this check: the request ends, its files go and it leaves
    // the pump within the call.
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(second->Result().error, "aborted");
    EXPECT_FALSE(std::filesystem::exists(aborted));
    EXPECT_FALSE(std::filesystem::exists(aborted.string() + ".part"));
    EXPECT_EQ(WebPump::InFlight(), 0);
}

TEST_F(WebRequestTest, RefusesAddressesOutsideTheRulesBeforeConnecting) {
    auto allowed = temp.Path() / "allowed";
    std::filesystem::create_directories(allowed);
    std::ofstream(allowed / "data.json") << R"({"a":1})";
    // The file sits beside the allowed folder, not in it, so the paths below can reach it only by
    // stepping out.
    std::ofstream(temp.Path() / "secret.txt") << "secret";
    WebOptions files;
    files.fileFolders = {allowed};
    struct Case {
        std::string url;
        std::string error;
    } cases[] = {
        {"http://example.com/config.json", "plain http refused off the loopback address"},
        {"http://10.0.0.1:" + std::to_string(server.Port()) + "/",
         "plain http refused off the loopback address"},
        {"ftp://127.0.0.1/file", "protocol refused"},
        {"gopher://127.0.0.1/", "protocol refused"},
        {"file://" + (temp.Path() / "secret.txt").string(), "file outside the allowed folders refused"},
        {"file://" + (allowed / ".." / "secret.txt").string(), "file outside the allowed folders refused"},
        {"file://" + (allowed / "%2E%2E" / "secret.txt").string(),
         "file outside the allowed folders refused"},
        {"not an address", "malformed address"},
    };
    for (const auto& c : cases) {
        auto request = WebRequest::Get(c.url, files);
        EXPECT_TRUE(request->IsDone()) << c.url;  // refused at once, no frame needed
        EXPECT_EQ(request->Result().error, c.error) << c.url;
        EXPECT_EQ(request->Result().status, 0);
        ExpectNoAddress(request->Result(), c.url, server.Port());
    }
    EXPECT_TRUE(server.Received().empty());

    auto inside = WebRequest::Get("file://" + (allowed / "data.json").string(), files);
    // Unlike a refusal, an allowed file is read over frames like any other request.
    RunUntilDone(inside);
    EXPECT_TRUE(inside->Result().Succeeded()) << inside->Result().error;
    EXPECT_EQ(inside->Result().body, R"({"a":1})");
    // Default options list no folders, so the very file that was just read is refused, again
    // without a frame.
    auto elsewhere = WebRequest::Get("file://" + (allowed / "data.json").string());
    EXPECT_EQ(elsewhere->Result().error, "file outside the allowed folders refused");  // no folder named
}

TEST_F(WebRequestTest, FollowsRedirectsUpToTheBound) {
    server.Reply("GET", "/end", LoopbackReply::Of(200, "arrived"));
    // Each hop leads to the one below it and /hop1 to /end, so /hopN takes N redirects. With a
    // bound of 3, /hop3 goes through hop2 and hop1 and arrives, while /hop4 needs one more than
    // allowed.
    for (int i = 1; i <= 4; ++i)
        server.Reply("GET", "/hop" + std::to_string(i),
                     LoopbackReply::Redirect(302, i == 1 ? "/end" : "/hop" + std::to_string(i - 1)));
    server.Reply("POST", "/post", LoopbackReply::Redirect(303, "/end"));
    WebOptions options;
    options.maxRedirects = 3;

    auto within = WebRequest::Get(server.Url("/hop3"), options);
    RunUntilDone(within);
    EXPECT_TRUE(within->Result().Succeeded()) << within->Result().error;
    EXPECT_EQ(within->Result().body, "arrived");

    auto past = WebRequest::Get(server.Url("/hop4"), options);
    RunUntilDone(past);
    EXPECT_EQ(past->Result().error, "too many redirects");
    // The server did answer with 302s, but the status of a hop is not reported as the result's.
    EXPECT_EQ(past->Result().status, 0);
    ExpectNoAddress(past->Result(), server.Url("/end"), server.Port());

    auto posted = WebRequest::PostForm(server.Url("/post"), {{"a", "b"}});
    RunUntilDone(posted);
    EXPECT_EQ(posted->Result().body, "arrived");
    EXPECT_EQ(server.Received().back().method, "GET");  // a 303 turns the post into a get
}

// Plain http to the server itself is allowed, so the refusal can only come from the redirect's
// target. Each new address has to pass the same rule as the first.
TEST_F(WebRequestTest, RefusesARedirectOffTheLoopbackAddress) {
    server.Reply("GET", "/away", LoopbackReply::Redirect(301, "http://example.com/x"));
    auto request = WebRequest::Get(server.Url("/away"));
    RunUntilDone(request);
    EXPECT_EQ(request->Result().error, "plain http refused off the loopback address");
}

// The certificate and key have to be on disk before a TLS server is built from them, so the
// constructor makes them and the test creates its servers itself. The folder is a member, hence
// ready when cert() and key() are first called.
class WebRequestTlsTest : public TarnTest::FreshWorld {
protected:
    WebRequestTlsTest() { LoopbackServer::MakeSelfSignedCertificate(cert(), key()); }
    std::filesystem::path cert() const { return temp.Path() / "cert.pem"; }
    std::filesystem::path key() const { return temp.Path() / "key.pem"; }
    TarnTest::TempFolder temp;
};

TEST_F(WebRequestTlsTest, ASelfSignedServerIsRefusedUntilItsCertificateIsTrusted) {
    LoopbackServer tls(cert(), key());
    // Built before the replies are set, because the redirect below needs this server's address.
    LoopbackServer plain;
    tls.Reply("GET", "/secure", LoopbackReply::Of(200, "sealed"));
    tls.Reply("GET", "/down", LoopbackReply::Redirect(302, plain.Url("/open")));
    plain.Reply("GET", "/open", LoopbackReply::Of(200, "open"));

    auto untrusted = WebRequest::Get(tls.Url("/secure"));
    RunUntilDone(untrusted);
    EXPECT_EQ(untrusted->Result().error, "certificate not trusted");
    EXPECT_TRUE(untrusted->Result().body.empty());
    ExpectNoAddress(untrusted->Result(), tls.Url("/secure"), tls.Port());

    WebOptions trusted;
    // Trust is given through the options of one request; the same server was refused just above
    // without them.
    trusted.trustedCertificates = cert();
    auto accepted = WebRequest::Get(tls.Url("/secure"), trusted);
    RunUntilDone(accepted);
    EXPECT_TRUE(accepted->Result().Succeeded()) << accepted->Result().error;
    EXPECT_EQ(accepted->Result().body, "sealed");

    // Plain http to loopback would be accepted if asked for directly. What is refused is the step
    // down from https, and it happens before the plain server is contacted.
    auto downgraded = WebRequest::Get(tls.Url("/down"), trusted);
    RunUntilDone(downgraded);
    EXPECT_EQ(downgraded->Result().error, "redirect from https to http refused");
    EXPECT_TRUE(plain.Received().empty());
}

TEST_F(WebRequestTest, TransportFailuresEndAsOurOwnTexts) {
    server.Reply("GET", "/stall", LoopbackReply::Of(200, "partial reply").Stall(4));
    server.Reply("GET", "/large", LoopbackReply::Of(200, std::string(1000, 'y')));
    // The same 1000 bytes come once whole and once in pieces of 100; the limit of 500 has to hold
    // both ways.
    server.Reply("GET", "/large-chunked", LoopbackReply::Of(200, std::string(1000, 'y')).Chunks(100));
    std::string refusedUrl = "http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) + "/x";
    WebOptions options;
    // One second without progress ends the stalled transfer well inside the ten seconds
    // RunUntilDone allows.
    options.lowSpeedSeconds = 1;
    options.maxBodyBytes = 500;
    struct Case {
        std::string url;
        std::string error;
    } cases[] = {
        {refusedUrl, "could not connect"},
        {server.Url("/stall"), "transfer stalled"},
        {server.Url("/large"), "reply larger than the limit"},
        {server.Url("/large-chunked"), "reply larger than the limit"},
    };
    for (const auto& c : cases) {
        auto request = WebRequest::Get(c.url, options);
        RunUntilDone(request);
        EXPECT_EQ(request->Result().error, c.error) << c.url;
        // Even where the server began a 200 reply, a transfer that breaks off reports neither that
        // status nor the bytes received so far.
        EXPECT_EQ(request->Result().status, 0) << c.url;
        EXPECT_TRUE(request->Result().body.empty()) << c.url;
        ExpectNoAddress(request->Result(), c.url, server.Port());
    }
}

TEST_F(WebRequestTest, AResetEndsTransfersInFlight) {
    // The reply is held back for two seconds, so the request cannot finish by itself before the
    // reset.
    server.Reply("GET", "/slow", LoopbackReply::Of(200, "late").Delay(std::chrono::milliseconds(2000)));
    auto request = WebRequest::Get(server.Url("/slow"));
    World::Get().Tick();
    World::Get().Reset();
    // The reset itself ends the request; no tick follows it.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result().error, "aborted");
    EXPECT_EQ(WebPump::InFlight(), 0);
}
