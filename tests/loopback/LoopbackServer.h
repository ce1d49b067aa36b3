#pragma once
// A real HTTP (or HTTPS) server on 127.0.0.1 and an ephemeral port, for tests and benchmarks of
// code that talks to the network. It answers from a table of routes, records every request it
// got, and keeps to its bounds: request bodies up to 1 MiB, reads and writes of at most a few
// seconds, slow replies cut short when it stops. It runs on threads of its own (the library's);
// routes are set before the first request.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TarnTest {

struct LoopbackRequest {
    std::string method;
    std::string path;
    std::string body;
    std::string contentType;
    std::multimap<std::string, std::string> params;  // query and form fields
    std::multimap<std::string, std::string> headers;
};

struct LoopbackReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::multimap<std::string, std::string> headers;
    // Waits before answering (cut short when the server stops).
    std::chrono::milliseconds delay{0};
    // Sends the headers and the first `stallAfter` bytes, then nothing until the server stops.
    bool stall = false;
    std::size_t stallAfter = 0;
    // Sends the body in pieces of `chunkBytes` with `chunkGap` between them.
    std::size_t chunkBytes = 0;
    std::chrono::milliseconds chunkGap{0};

    static LoopbackReply Of(int status, std::string body = {}) {
        LoopbackReply r;
        r.status = status;
        r.body = std::move(body);
        return r;
    }
    static LoopbackReply Redirect(int status, std::string location) {
        return Of(status).Header("Location", std::move(location));
    }
    LoopbackReply Header(std::string name, std::string value) && {
        headers.emplace(std::move(name), std::move(value));
        return std::move(*this);
    }
    LoopbackReply Type(std::string type) && {
        contentType = std::move(type);
        return std::move(*this);
    }
    LoopbackReply Delay(std::chrono::milliseconds d) && {
        delay = d;
        return std::move(*this);
    }
    LoopbackReply Stall(std::size_t after) && {
        stall = true;
        stallAfter = after;
        return std::move(*this);
    }
    LoopbackReply Chunks(std::size_t bytes, std::chrono::milliseconds gap = {}) && {
        chunkBytes = bytes;
        chunkGap = gap;
        return std::move(*this);
    }
};

class LoopbackServer {
public:
    using Route = std::function<LoopbackReply(const LoopbackRequest&)>;

    // A plain http server.
    LoopbackServer();
    // A TLS server with the given PEM certificate and key.
    LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Answers `method` ("GET", "POST") on `path`; unknown routes answer 404.
    void On(const std::string& method, const std::string& path, Route route);
    void Reply(const std::string& method, const std::string& path, LoopbackReply reply);

    int Port() const { return m_port; }
    // "http://127.0.0.1:<port><path>" (https://localhost:<port> for the TLS server, whose
    // certificate names localhost).
    std::string Url(const std::string& path) const;
    std::vector<LoopbackRequest> Received() const;
    // Stops answering; slow replies end at once. The destructor does it too.
    void Stop();

    // A loopback port that nothing listens on (a connection to it is refused).
    static int UnusedPort();
    // Writes a throwaway self-signed certificate for localhost and 127.0.0.1, and its key.
    static void MakeSelfSignedCertificate(const std::filesystem::path& certificate,
                                          const std::filesystem::path& key);

private:
    struct State;
    void Start();
    std::shared_ptr<State> m_state;
    bool m_tls = false;
    int m_port = 0;
};

}  // namespace TarnTest
