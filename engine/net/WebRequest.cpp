/*
 * Runs HTTP, HTTPS and file transfers on one shared curl multi handle that Pump drives from the
 * frame loop. Begin checks the address, opens a part file if needed and hands the transfer to
 * StartTransfer, which lists it in PumpState. Pump moves the bytes, and curl calls WriteBody and
 * Progress during that step. An ended transfer either goes round again through FollowRedirect or
 * leaves the list and reaches Finish, which settles the file before completing the waiting task.
 * This state has no locks, so starting, aborting and pumping belong on one thread.
 */
#include "engine/net/WebRequest.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <system_error>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"

namespace Engine {

namespace {

enum class Scheme { Https, Http, File };

struct CheckedUrl {
    Scheme scheme = Scheme::Https;
    std::string error;  // empty when the address may be fetched
};

bool IsLoopbackHost(std::string host) {
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
    if (host == "localhost") return true;
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

bool IsInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code ec;
    // Both paths are resolved first, so ".." and symbolic links are compared by where they lead.
    auto f = std::filesystem::weakly_canonical(file, ec);
    if (ec) return false;
    auto d = std::filesystem::weakly_canonical(folder, ec);
    // An empty folder has no elements and would otherwise count as a prefix of every file.
    if (ec || d.empty()) return false;
    // The comparison goes by path element, not by character: /data2/x is not inside /data, because
    // "data2" differs from "data".
    auto [di, fi] = std::mismatch(d.begin(), d.end(), f.begin(), f.end());
    // A trailing separator of the folder reads as an empty last element.
    return di == d.end() || (std::next(di) == d.end() && di->empty());
}

// An absent part and a failed lookup both read as an empty string. The text belongs to curl, so it
// is copied before being freed.
std::string UrlPart(CURLU* u, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(u, part, &text, flags) != CURLUE_OK || !text) return {};
    std::string out = text;
    curl_free(text);
    return out;
}

// What the address asks for and whether we fetch it; `fromHttps` for a redirect's target.
CheckedUrl Check(const std::string& url, const WebOptions& options, bool fromHttps) {
    CheckedUrl out;
    CURLU* u = curl_url();
    if (!u) return {Scheme::Https, "out of memory"};
    // Frees the parsed address on each of the returns below.
    struct Free {
        CURLU* u;
        ~Free() { curl_url_cleanup(u); }
    } freeUrl{u};
    // c_str() ends at the first NUL, so an address with one inside would be checked only up to
    // there. Curl gets no default scheme here, so "example.org/x" counts as malformed.
    if (url.find('\0') != std::string::npos || curl_url_set(u, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return {Scheme::Https, "malformed address"};
    std::string scheme = UrlPart(u, CURLUPART_SCHEME);
    if (scheme == "https") {
        out.scheme = Scheme::Https;
    } else if (scheme == "http") {
        out.scheme = Scheme::Http;
        if (fromHttps) return {Scheme::Http, "redirect from https to http refused"};
        if (!IsLoopbackHost(UrlPart(u, CURLUPART_HOST)))
            return {Scheme::Http, "plain http refused off the loopback address"};
    } else if (scheme == "file") {
        out.scheme = Scheme::File;
        if (fromHttps) return {Scheme::File, "redirect to a file refused"};
        std::string host = UrlPart(u, CURLUPART_HOST);
        if (!host.empty() && host != "localhost")
            return {Scheme::File, "file address on another host refused"};
        // The folder test needs the decoded path: "/a%20b" names the file "/a b".
        std::string path = UrlPart(u, CURLUPART_PATH, CURLU_URLDECODE);
        if (path.empty() || path.find('\0') != std::string::npos) return {Scheme::File, "malformed address"};
        bool inside = std::any_of(options.fileFolders.begin(), options.fileFolders.end(),
                                  [&](const auto& folder) { return IsInside(path, folder); });
        if (!inside) return {Scheme::File, "file outside the allowed folders refused"};
    } else {
        return {Scheme::Https, "protocol refused"};
    }
    return out;
}

}  // namespace

// The state of one transfer, shared by the caller's WebRequest and the pump's list. Curl holds raw
// pointers to it, so it must stay alive and in place while its handle is in the multi handle; the
// entry in inFlight ensures that.
struct WebRequest::Impl {
    enum class Kind { Memory, File, Post };
    Kind kind = Kind::Memory;
    std::string url;
    WebOptions options;
    std::filesystem::path file;
    // Not empty while a part file is waiting to be renamed or removed.
    std::string partPath;
    std::FILE* out = nullptr;
    std::string postBody;
    bool post = false;  // still posting (a 301/302/303 redirect turns a post into a get)
    Scheme scheme = Scheme::Https;
    int redirects = 0;
    std::size_t received = 0;
    // Lets ErrorText tell a reply over the limit from a failed disk write, since curl reports both
    // as a write error.
    bool overCap = false;
    bool writeFailed = false;
    curl_off_t dlNow = 0;
    curl_off_t dlTotal = 0;
    CURL* easy = nullptr;
    bool done = false;
    WebResult result;
    TaskCompletionSource<WebResult> completion;

    ~Impl() {
        // The curl handle goes first because its write callback uses the file closed next.
        if (easy) curl_easy_cleanup(easy);
        CloseFile(false);
    }
    // Settles the part file: renamed to its final name when kept, removed otherwise. Clearing
    // partPath makes a second call, such as the destructor's after Finish, do nothing.
    void CloseFile(bool keep) {
        if (out) {
            std::fclose(out);
            out = nullptr;
        }
        if (!partPath.empty()) {
            std::error_code ec;
            if (keep)
                std::filesystem::rename(partPath, file, ec);
            else
                std::filesystem::remove(partPath, ec);
            if (ec && keep) result.error = "could not store the file";
            partPath.clear();
        }
    }
};

namespace {

// The multi handle is created on first use and outlives a world reset; the list and the hook do
// not. A hook of -1 means that none is installed.
struct PumpState {
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<WebRequest::Impl>> inFlight;
    int hook = -1;
};

PumpState& S() {
    static PumpState s;
    // A static initializer runs once, so the reset handler is registered on the first call only.
    [[maybe_unused]] static const bool reset = WorldReset::Register([] {
        // The world's hooks are gone by now; transfers still in flight end here unanswered.
        for (auto& r : s.inFlight) {
            if (s.multi && r->easy) curl_multi_remove_handle(s.multi, r->easy);
            r->result.error = "aborted";
            r->done = true;
            r->CloseFile(false);
        }
        s.inFlight.clear();
        // The next request then installs a hook in the new world.
        s.hook = -1;
    });
    return s;
}

CURLM* Multi() {
    auto& s = S();
    if (!s.multi) {
        // Curl's global setup is tried once. A failure is remembered, and each later request then
        // fails to start.
        static const bool init = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!init) return nullptr;
        s.multi = curl_multi_init();
    }
    return s.multi;
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<WebRequest::Impl*>(user);
    size_t n = size * count;
    // The limit counts bytes as they arrive, so it also holds for a reply that declares no length.
    // With a limit of 100 and 90 received, a chunk of 10 fits and a chunk of 11 is refused whole.
    // Returning fewer bytes than offered makes curl end the transfer with CURLE_WRITE_ERROR.
    if (r->received + n > r->options.maxBodyBytes) {
        r->overCap = true;
        return 0;
    }
    r->received += n;
    if (r->kind == WebRequest::Impl::Kind::File) {
        if (std::fwrite(data, 1, n, r->out) != n) {
            r->writeFailed = true;
            return 0;
        }
        // Checked on the way in: a caller verifying the file need not read it back.
        r->result.fileCrc32 =
            crc32(r->result.fileCrc32, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(n));
    } else {
        r->result.body.append(data, n);
    }
    return n;
}

int Progress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
    auto* r = static_cast<WebRequest::Impl*>(user);
    r->dlTotal = dlTotal;
    r->dlNow = dlNow;
    // Any other value would make curl abort the transfer.
    return 0;
}

std::string ErrorText(CURLcode code, const WebRequest::Impl& r) {
    switch (code) {
        case CURLE_WRITE_ERROR:
            if (r.overCap) return "reply larger than the limit";
            return "could not write the reply";
        // This is the declared length being over the limit, as opposed to the count kept by
        // WriteBody.
        case CURLE_FILESIZE_EXCEEDED:
            return "reply larger than the limit";
        case CURLE_COULDNT_CONNECT:
            return "could not connect";
        case CURLE_COULDNT_RESOLVE_HOST:
            return "could not resolve the host";
        case CURLE_OPERATION_TIMEDOUT: {
            // Curl uses one code for the connect timeout and for the low-speed limit. A connect
            // time of 0 means that no connection was ever made.
            curl_off_t connected = 0;
            curl_easy_getinfo(r.easy, CURLINFO_CONNECT_TIME_T, &connected);
            return connected > 0 ? "transfer stalled" : "connection timed out";
        }
        case CURLE_PEER_FAILED_VERIFICATION:
            return "certificate not trusted";
        case CURLE_SSL_CONNECT_ERROR:
            return "secure connection failed";
        case CURLE_SSL_CACERT_BADFILE:
            return "trusted certificates unreadable";
        case CURLE_FILE_COULDNT_READ_FILE:
            return "file not found";
        case CURLE_UNSUPPORTED_PROTOCOL:
            return "protocol refused";
        case CURLE_GOT_NOTHING:
            return "empty reply";
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
            return "connection lost";
        default:
            return "transfer failed (" + std::to_string(static_cast<int>(code)) + ")";
    }
}

// Points the handle at r->url with the scheme's protocol alone and the options' limits.
void Configure(WebRequest::Impl& r) {
    // Holds the settings that can change from one hop to the next. StartTransfer calls it for the
    // first address and FollowRedirect for each later one, on the same handle; the other options
    // stay as StartTransfer set them.
    CURL* e = r.easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    const char* protocol = r.scheme == Scheme::Https ? "https" : r.scheme == Scheme::Http ? "http" : "file";
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, protocol);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);  // redirects are checked and followed here
    if (r.post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // Curl keeps this pointer and does not copy the text, so postBody must not change while
        // the transfer runs.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.postBody.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.postBody.size()));
    } else {
        // Also turns a handle that has posted back to GET after a redirect.
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
}

// Ends a request. Only a 2xx without an error keeps the file: a 404 leaves the error empty but
// removes the part file. The file is settled before the task completes, so a waiter finds it under
// its final name, or finds the error if the rename failed.
void Finish(WebRequest::Impl& r) {
    r.done = true;
    bool ok = r.result.error.empty() && r.result.status >= 200 && r.result.status < 300;
    r.CloseFile(ok);
    r.completion.TrySetResult(r.result);
}

bool StartTransfer(const std::shared_ptr<WebRequest::Impl>& r) {
    CURLM* multi = Multi();
    if (!multi) return false;
    CURL* e = curl_easy_init();
    if (!e) return false;
    r->easy = e;
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // An empty string turns proxies off, including those named by environment variables.
    curl_easy_setopt(e, CURLOPT_PROXY, "");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate matches the host name.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!r->options.trustedCertificates.empty())
        curl_easy_setopt(e, CURLOPT_CAINFO, r->options.trustedCertificates.c_str());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, r->options.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, r->options.lowSpeedBytesPerSecond);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, r->options.lowSpeedSeconds);
    // Stops a reply whose declared length is too large; WriteBody covers the rest.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r->options.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, r.get());
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, r.get());
    // Pump finds its way back from a curl handle to this state through this pointer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, r.get());
    Configure(*r);
    // Adding moves no bytes yet; that waits for the next Pump. The list entry follows only on
    // success, so a failed start leaves nothing in inFlight, and the destructor frees the handle.
    if (curl_multi_add_handle(multi, e) != CURLM_OK) return false;
    S().inFlight.push_back(r);
    WebPump::Install();
    return true;
}

// After a finished transfer: follow a redirect when it is one we take. Returns true when the
// transfer goes on.
bool FollowRedirect(WebRequest::Impl& r) {
    // Expects a handle already taken out of the multi handle, as Pump does, because it is set up
    // anew and added again. A false return leaves r.result as the final answer: either the
    // redirect reply itself, when it names no target, or an error.
    long status = r.result.status;
    if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308) return false;
    char* location = nullptr;
    // Curl gives the target as an absolute address, even when the server sent a relative one.
    curl_easy_getinfo(r.easy, CURLINFO_REDIRECT_URL, &location);
    if (!location) return false;
    // With a limit of 3, redirects are taken at counts 0, 1 and 2, and the fourth is an error.
    if (r.redirects >= r.options.maxRedirects) {
        r.result.error = "too many redirects";
        return false;
    }
    // The text belongs to the curl handle, so it is copied before the handle is used again.
    std::string next = location;
    CheckedUrl checked = Check(next, r.options, r.scheme == Scheme::Https);
    if (!checked.error.empty()) {
        r.result.error = checked.error;
        return false;
    }
    ++r.redirects;
    r.url = std::move(next);
    r.scheme = checked.scheme;
    // 307 and 308 repeat the request with its method and body; the other codes continue as a GET.
    if (status != 307 && status != 308) r.post = false;
    // The redirect reply's own status, body and CRC must not leak into the final result, and its
    // bytes do not count towards the limit.
    r.result = {};
    r.received = 0;
    r.dlNow = r.dlTotal = 0;
    if (r.out) {
        std::fflush(r.out);
        // Reopening for writing empties the part file, which may hold the redirect reply's body. A
        // failed freopen has already closed the old stream, so the pointer is cleared to keep
        // CloseFile from closing it twice; partPath stays set, so the file is still removed.
        if (std::freopen(r.partPath.c_str(), "wb", r.out) == nullptr) {
            r.out = nullptr;
            r.result.error = "could not write the reply";
            return false;
        }
    }
    Configure(r);
    return curl_multi_add_handle(S().multi, r.easy) == CURLM_OK;
}

// The common path of the three kinds of request. It returns a request even on failure: one that is
// refused or cannot start is finished here, so its caller sees IsDone at once with an error text.
std::shared_ptr<WebRequest> Begin(std::shared_ptr<WebRequest::Impl> r) {
    auto request = std::make_shared<WebRequest>(r);
    CheckedUrl checked = Check(r->url, r->options, false);
    r->scheme = checked.scheme;
    if (checked.error.empty() && r->kind == WebRequest::Impl::Kind::File) {
        // The part file lies beside the final one, so the later rename stays within one folder.
        r->partPath = r->file.string() + ".part";
        r->out = std::fopen(r->partPath.c_str(), "wb");
        if (!r->out) {
            // No part file was made, so CloseFile must have nothing to remove.
            r->partPath.clear();
            checked.error = "could not write the reply";
        }
    }
    r->result.error = checked.error;
    if (r->result.error.empty() && !StartTransfer(r)) r->result.error = "transfer failed to start";
    if (!r->result.error.empty()) Finish(*r);
    return request;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, WebOptions options) {
    auto r = std::make_shared<Impl>();
    r->url = std::move(url);
    r->options = std::move(options);
    return Begin(std::move(r));
}

std::shared_ptr<WebRequest> WebRequest::GetToFile(std::string url, std::filesystem::path file,
                                                  WebOptions options) {
    auto r = std::make_shared<Impl>();
    r->kind = Impl::Kind::File;
    r->url = std::move(url);
    r->file = std::move(file);
    r->options = std::move(options);
    return Begin(std::move(r));
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, Form form, WebOptions options) {
    auto r = std::make_shared<Impl>();
    r->kind = Impl::Kind::Post;
    r->post = true;
    r->url = std::move(url);
    r->options = std::move(options);
    for (auto& [name, value] : form) {
        // Names and values are escaped separately, so that "&" and "=" inside them do not read as
        // separators: the pair "a b", "1&2" becomes a%20b=1%262.
        char* n = curl_easy_escape(nullptr, name.data(), static_cast<int>(name.size()));
        char* v = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
        if (!r->postBody.empty()) r->postBody += '&';
        r->postBody += n ? n : "";
        r->postBody += '=';
        r->postBody += v ? v : "";
        curl_free(n);
        curl_free(v);
    }
    return Begin(std::move(r));
}

// Letting go of a request does not stop it: the pump's list still holds the state, and the
// transfer runs to its end. Abort is what stops one.
WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() const {
    return m_impl->done;
}

float WebRequest::Progress() const {
    if (m_impl->done) return 1.0f;
    // Curl reports a total of 0 while the length is unknown, which would otherwise be the divisor.
    // Later, 3 MiB of 4 MiB gives 0.75.
    if (m_impl->dlTotal <= 0) return 0.0f;
    return std::clamp(static_cast<float>(m_impl->dlNow) / static_cast<float>(m_impl->dlTotal), 0.0f, 1.0f);
}

void WebRequest::Abort() {
    auto& r = *m_impl;
    if (r.done) return;
    auto& s = S();
    // The transfer leaves curl and the list before Finish completes the task, so no callback
    // writes to the closed file and a waiter already sees the list without it. The caller's own
    // m_impl keeps the state alive after the erase.
    if (s.multi && r.easy) curl_multi_remove_handle(s.multi, r.easy);
    s.inFlight.erase(std::remove(s.inFlight.begin(), s.inFlight.end(), m_impl), s.inFlight.end());
    r.result.status = 0;
    r.result.body.clear();
    r.result.error = "aborted";
    Finish(r);
}

const WebResult& WebRequest::Result() const {
    return m_impl->result;
}

Task<WebResult> WebRequest::Completion() const {
    return m_impl->completion.GetTask();
}

namespace WebPump {

void Install() {
    auto& s = S();
    // At most one hook per world: a second one would pump twice a frame.
    if (s.hook >= 0) return;
    s.hook = World::Get().AddHook(FramePhase::Input, [] { Pump(); });
}

void Pump() {
    auto& s = S();
    if (s.inFlight.empty()) return;
    int running = 0;
    // Moves whatever is ready and returns without waiting for the network.
    curl_multi_perform(s.multi, &running);
    int left = 0;
    // Results are handed out after the scan: a waiter that starts a new request must not change
    // the list being read.
    std::vector<std::shared_ptr<WebRequest::Impl>> finished;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        WebRequest::Impl* raw = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        // Read before the handle is removed, because curl's message does not outlive that call.
        CURLcode code = msg->data.result;
        curl_multi_remove_handle(s.multi, msg->easy_handle);
        auto it = std::find_if(s.inFlight.begin(), s.inFlight.end(), [&](auto& p) { return p.get() == raw; });
        if (it == s.inFlight.end()) continue;
        auto& r = **it;
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &status);
            // A file transfer has no HTTP status, so a completed one is given 200 and passes the
            // 2xx test in Finish.
            r.result.status = r.scheme == Scheme::File ? 200 : status;
            // The request is in the multi handle again and keeps its place in inFlight.
            if (FollowRedirect(r)) continue;
        } else {
            r.result.error = ErrorText(code, r);
        }
        // A failed request shows neither a status nor a partial body, only its error.
        if (!r.result.error.empty()) {
            r.result.status = 0;
            r.result.body.clear();
        }
        // The copied pointer keeps the state alive once its list entry is erased.
        finished.push_back(*it);
        s.inFlight.erase(it);
    }
    for (auto& r : finished) Finish(*r);
}

int InFlight() {
    return static_cast<int>(S().inFlight.size());
}

}  // namespace WebPump

}  // namespace Engine
