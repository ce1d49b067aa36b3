#pragma once
// Web requests over the frame loop: a request is made at once (or refused at once), and its
// bytes move only when the pump runs, once per frame at the start of the input phase, on the
// main thread. The result is read when IsDone() or awaited from a task.
//
// What may be fetched: https with the peer's certificate and host name checked; plain http only
// to a loopback address (localhost, 127.0.0.0/8, ::1); file: only inside the folders the options
// name; nothing else. Redirects are followed up to the options' bound, each checked like the
// first address, and never from https down to http. No proxy is used.
//
//   auto request = Engine::WebRequest::Get("https://example.org/config.json");
//   Engine::WebResult result = co_await request->Completion();
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/net/WebOptions.h"
#include "engine/net/WebResult.h"

namespace Engine {

class WebRequest {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    // GET into memory.
    static std::shared_ptr<WebRequest> Get(std::string url, WebOptions options = {});
    // GET into `file`; the file appears (whole) only when the transfer succeeds with a 2xx.
    static std::shared_ptr<WebRequest> GetToFile(std::string url, std::filesystem::path file,
                                                 WebOptions options = {});
    // POST of `form` as application/x-www-form-urlencoded, the reply into memory.
    static std::shared_ptr<WebRequest> PostForm(std::string url, Form form, WebOptions options = {});

    bool IsDone() const;
    // The completed fraction of the reply, 0 until its length is known, 1 once done.
    float Progress() const;
    // Ends the transfer now with the error "aborted"; nothing when it is done already.
    void Abort();
    // The result once done (an empty one before).
    const WebResult& Result() const;
    // Completes with the result (never faulted); an ended wait leaves the transfer running.
    Task<WebResult> Completion() const;

    struct Impl;
    explicit WebRequest(std::shared_ptr<Impl> impl) : m_impl(std::move(impl)) {}
    ~WebRequest();

private:
    std::shared_ptr<Impl> m_impl;
};

namespace WebPump {
// Makes sure the pump runs every frame (starting a request does it too).
void Install();
// Moves the bytes of every transfer in flight and finishes those that ended; the frame hook calls
// it, and so can a caller that waits between frames.
void Pump();
int InFlight();
}  // namespace WebPump

}  // namespace Engine
