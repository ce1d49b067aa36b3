/*
 * Runs an httplib server on a background thread and answers its requests from a table of routes.
 * Start registers one catch-all handler, binds a port and launches the thread; each request then
 * goes through State::Handle, which records it, finds its route and turns the returned
 * LoopbackReply into a plain, delayed, stalled or chunked response. The routes, the recorded
 * requests and the stop flag are shared between the test's thread and the server's, and one mutex
 * guards them. Stop wakes replies that are waiting before it joins the thread. Two static helpers
 * supply a refused port and a certificate for the TLS variant.
 */
#include "tests/loopback/LoopbackServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace TarnTest {

namespace {
// Requests beyond this number are still answered, but no longer recorded.
constexpr std::size_t kMaxRecorded = 1000;
constexpr std::size_t kMaxBody = 1u << 20;
// Caps a single wait. A delay of 60 s is cut to 20 s, and a stalled reply ends after this time
// even while the server keeps running.
constexpr auto kLongestWait = std::chrono::seconds(20);
}  // namespace

// The handlers and content providers hold a raw pointer to this object, so it must outlive the
// server's threads. Stop joins them before the owner lets go of it.
struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    mutable std::mutex mutex;
    std::condition_variable stopped;
    // Set once and never cleared, so a stopped server cannot be started again.
    bool stopping = false;
    std::map<std::pair<std::string, std::string>, Route> routes;
    std::vector<LoopbackRequest> received;

    // Waits up to `d` or until the server stops; false when it stopped.
    bool Wait(std::chrono::milliseconds d) {
        // A unique_lock, because wait_for has to release the mutex while it sleeps; other requests
        // can be handled meanwhile.
        std::unique_lock lock(mutex);
        if (d > kLongestWait) d = std::chrono::duration_cast<std::chrono::milliseconds>(kLongestWait);
        // wait_for returns the value of the predicate, that is true when stopping, hence the
        // negation. If the flag is already set it returns without sleeping.
        return !stopped.wait_for(lock, d, [this] { return stopping; });
    }

    void Handle(const httplib::Request& req, httplib::Response& res) {
        LoopbackRequest r;
        r.method = req.method;
        r.path = req.path;
        r.body = req.body;
        r.contentType = req.get_header_value("Content-Type");
        // Multimaps keep a name that occurs more than once.
        for (auto& [k, v] : req.params) r.params.emplace(k, v);
        for (auto& [k, v] : req.headers) r.headers.emplace(k, v);
        // The route is copied under the lock and called after the lock is released. A slow route
        // then does not hold up other requests, and a route may itself call On or Received, which
        // take the same non-recursive mutex.
        Route route;
        {
            std::lock_guard lock(mutex);
            // Recorded before the lookup, so requests that end in a 404 are listed too.
            if (received.size() < kMaxRecorded) received.push_back(r);
            auto it = routes.find({req.method, req.path});
            if (it != routes.end()) route = it->second;
        }
        // Empty when no entry matched, and also when an empty function was registered.
        if (!route) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        LoopbackReply reply = route(r);
        if (reply.delay.count() > 0 && !Wait(reply.delay)) {
            res.status = 503;
            return;
        }
        res.status = reply.status;
        for (auto& [k, v] : reply.headers) res.set_header(k, v);
        // Stalling takes precedence: chunkBytes and chunkGap are ignored when it is set.
        if (reply.stall) {
            // Held by shared_ptr because the provider runs after Handle has returned and `reply`
            // is gone. substr clamps the length, so a stallAfter beyond the end sends the whole
            // body.
            auto head = std::make_shared<std::string>(reply.body.substr(0, reply.stallAfter));
            // Chunked encoding announces no length, so the client cannot tell that the body is not
            // going to continue.
            res.set_chunked_content_provider(
                reply.contentType, [this, head](size_t offset, httplib::DataSink& sink) {
                    // The first call sends the head; the next has offset > 0, waits, and returns
                    // false, which drops the connection without the final chunk. With an empty
                    // head the first call already waits.
                    if (offset == 0 && !head->empty()) return sink.write(head->data(), head->size());
                    Wait(std::chrono::duration_cast<std::chrono::milliseconds>(kLongestWait));
                    return false;
                });
        } else if (reply.chunkBytes > 0) {
            auto body = std::make_shared<std::string>(std::move(reply.body));
            auto gap = reply.chunkGap;
            std::size_t piece = reply.chunkBytes;
            // The full length is announced, and the library calls back until it is reached. Ten
            // bytes with chunkBytes 4 go out at offsets 0, 4 and 8 as 4, 4 and 2 bytes, with the
            // gap before the second and third. If the server stops during a gap, the client
            // receives fewer bytes than announced.
            res.set_content_provider(
                body->size(), reply.contentType,
                [this, body, gap, piece](size_t offset, size_t, httplib::DataSink& sink) {
                    if (offset > 0 && gap.count() > 0 && !Wait(gap)) return false;
                    std::size_t n = std::min(piece, body->size() - offset);
                    return sink.write(body->data() + offset, n);
                });
        } else {
            res.set_content(reply.body, reply.contentType);
        }
    }
};

LoopbackServer::LoopbackServer() : m_state(std::make_shared<State>()) {
    m_state->server = std::make_unique<httplib::Server>();
    Start();
}

LoopbackServer::LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
    : m_state(std::make_shared<State>()), m_tls(true) {
    m_state->server = std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
    // The SSLServer constructor does not throw on files it cannot load; is_valid() is how it
    // reports them, so this comes before Start.
    if (!m_state->server->is_valid()) throw std::runtime_error("loopback TLS server: bad certificate or key");
    Start();
}

void LoopbackServer::Start() {
    auto& server = *m_state->server;
    server.set_payload_max_length(kMaxBody);
    server.set_read_timeout(5, 0);
    server.set_write_timeout(5, 0);
    // One request per connection: a kept-alive connection would hold a worker until its read
    // time-out when the server stops.
    server.set_keep_alive_max_count(1);
    // A raw pointer on purpose: the state owns the server and the server owns the handler, so a
    // shared_ptr in it would form a cycle and never be freed.
    State* s = m_state.get();
    auto handler = [s](const httplib::Request& req, httplib::Response& res) { s->Handle(req, res); };
    server.Get(".*", handler);
    server.Post(".*", handler);
    // Binding happens on the calling thread, so the port is known, and a failure can be thrown,
    // before the background thread exists.
    m_port = server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0) throw std::runtime_error("loopback server: no port");
    m_state->thread = std::thread([s] { s->server->listen_after_bind(); });
    // A stop before the accept loop runs would be lost (and the join would wait for ever).
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server.is_running() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Stop() {
    // Makes Stop repeatable: once joined the thread is no longer joinable, so the destructor does
    // nothing after an explicit Stop.
    if (!m_state->thread.joinable()) return;
    {
        // The flag changes under the lock so that a waiter cannot check it, miss the notification
        // and then fall asleep.
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    // Has to come before the join, which waits for running handlers; a delayed reply could
    // otherwise hold it up for as long as kLongestWait.
    m_state->stopped.notify_all();
    m_state->server->stop();
    m_state->thread.join();
}

void LoopbackServer::On(const std::string& method, const std::string& path, Route route) {
    std::lock_guard lock(m_state->mutex);
    // Assignment replaces an earlier route for the same method and path.
    m_state->routes[{method, path}] = std::move(route);
}

void LoopbackServer::Reply(const std::string& method, const std::string& path, LoopbackReply reply) {
    // The reply is captured by value and copied for each request, so Handle may move its body out
    // without emptying the stored one.
    On(method, path, [reply](const LoopbackRequest&) { return reply; });
}

std::string LoopbackServer::Url(const std::string& path) const {
    return (m_tls ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(m_port) + path;
}

std::vector<LoopbackRequest> LoopbackServer::Received() const {
    std::lock_guard lock(m_state->mutex);
    // Returns a copy made under the lock; requests that arrive later do not appear in it.
    return m_state->received;
}

int LoopbackServer::UnusedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, and getsockname reads back which one it was.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(fd);
        throw std::runtime_error("bind failed");
    }
    close(fd);  // bound, never listened on: connections to it are refused
    return ntohs(addr.sin_port);
}

void LoopbackServer::MakeSelfSignedCertificate(const std::filesystem::path& certificate,
                                               const std::filesystem::path& key) {
    EVP_PKEY* pkey = EVP_RSA_gen(2048);
    X509* x = X509_new();
    if (!pkey || !x) throw std::runtime_error("certificate: out of memory");
    // The version field counts from zero: 2 means X.509 v3, which the extensions below require.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    // Valid from one minute ago, which allows for slightly differing clocks, until 24 hours from
    // now.
    X509_gmtime_adj(X509_getm_notBefore(x), -60);
    X509_gmtime_adj(X509_getm_notAfter(x), 60L * 60 * 24);
    X509_set_pubkey(x, pkey);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                               -1, -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate needs.
    X509_set_issuer_name(x, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    // Clients match the host against the alternative names, so both the name and the address are
    // listed. CA:TRUE lets a client load this certificate as its own trust root.
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        if (ext) {
            X509_add_ext(x, ext, -1);
            X509_EXTENSION_free(ext);
        }
    }
    // Signing comes last, since the signature covers all the fields and extensions set above.
    X509_sign(x, pkey, EVP_sha256());
    std::FILE* c = std::fopen(certificate.c_str(), "wb");
    std::FILE* k = std::fopen(key.c_str(), "wb");
    // The null cipher writes the key unencrypted, so the server can load it without a passphrase.
    bool ok = c && k && PEM_write_X509(c, x) &&
              PEM_write_PrivateKey(k, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    if (c) std::fclose(c);
    if (k) std::fclose(k);
    X509_free(x);
    EVP_PKEY_free(pkey);
    // Thrown only after the files are closed and the OpenSSL objects freed, so a failed write
    // leaks neither.
    if (!ok) throw std::runtime_error("certificate: could not write");
}

}  // namespace TarnTest
