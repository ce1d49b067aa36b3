/*
 * Serves configuration values from one JSON object in two stages, so that fetched values do not
 * take effect until they are activated. A fetch from a file or a URL ends in Fetched, which parks
 * the parsed map in m_fetched and records status and time. ActivateAsync later moves that map into
 * m_active, and GetValue looks there before it falls back to m_defaults. Both factories set
 * m_self, which the coroutines need to hold the object while they are suspended.
 */
#include "engine/remote/DocumentRemoteConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/loop/WorldReset.h"
#include "engine/net/WebRequest.h"

namespace Engine {

std::string LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    // Reached only by a value outside the enumerators: a cast 7 reads "7".
    return std::to_string(static_cast<int>(status));
}

namespace {
// The reset hook is registered once, on the first call; after a world reset the slot is null and
// Current() builds a new service.
std::shared_ptr<ShellRemoteConfig>& CurrentSlot() {
    static std::shared_ptr<ShellRemoteConfig> current;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { current.reset(); });
    return current;
}
}  // namespace

ShellRemoteConfig& ShellRemoteConfig::Current() {
    auto& slot = CurrentSlot();
    // With neither file nor URL, a fetch on this service ends as Failure without a warning, and
    // lookups give the defaults.
    if (!slot) slot = DocumentRemoteConfig::FromFile({});
    return *slot;
}

void ShellRemoteConfig::SetCurrent(std::shared_ptr<ShellRemoteConfig> service) {
    CurrentSlot() = std::move(service);
}

std::shared_ptr<DocumentRemoteConfig> DocumentRemoteConfig::FromFile(std::filesystem::path file) {
    auto s = std::make_shared<DocumentRemoteConfig>();
    s->m_file = std::move(file);
    // m_self is weak because a shared pointer to itself would keep the object alive for ever.
    s->m_self = s;
    return s;
}

std::shared_ptr<DocumentRemoteConfig> DocumentRemoteConfig::FromUrl(std::string url, WebOptions options) {
    auto s = std::make_shared<DocumentRemoteConfig>();
    s->m_url = std::move(url);
    s->m_options = std::move(options);
    s->m_self = s;
    return s;
}

std::optional<std::map<std::string, std::string>> DocumentRemoteConfig::Parse(std::string_view document) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    auto json = nlohmann::json::parse(document, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    // {"a": 1.5, "b": true, "c": "x"} gives "1.5", "true" and "x". An empty object gives an empty
    // map, which still counts as a successful fetch.
    for (auto it = json.begin(); it != json.end(); ++it)
        values[it.key()] = it->is_string()
                               ? it->get<std::string>()
                               : it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return values;
}

Task<void> DocumentRemoteConfig::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
    // Merges by key: a repeated key takes the new value, and defaults from earlier calls stay.
    for (auto& [k, v] : defaults) m_defaults[k] = v;
    return Task<void>::CompletedTask();
}

// A failed fetch also discards values that were fetched but not yet activated; m_active is left
// alone.
void DocumentRemoteConfig::Fetched(const std::optional<std::string>& document) {
    m_fetchTime = DateTime::Now();
    m_fetched = document ? Parse(*document) : std::nullopt;
    if (document && !m_fetched)
        Debug::LogWarning("[RemoteConfig] the configuration document is not a JSON object");
    m_status = m_fetched ? LastFetchStatus::Success : LastFetchStatus::Failure;
}

// The expiration argument is ignored, so each call reads the source again. The file path finishes
// before the function returns.
Task<void> DocumentRemoteConfig::FetchAsync(double) {
    m_status = LastFetchStatus::Pending;
    if (!m_url.empty()) return FetchFromUrl(m_self.lock());
    std::optional<std::string> text;
    if (!m_file.empty()) {
        std::ifstream in(m_file, std::ios::binary);
        if (in) {
            std::stringstream ss;
            ss << in.rdbuf();
            text = ss.str();
        } else {
            Debug::LogWarning("[RemoteConfig] no configuration document");
        }
    }
    Fetched(text);
    return Task<void>::CompletedTask();
}

// Static with `self` by value: the coroutine frame then owns a reference, and the service outlives
// the wait even if the slot drops it.
Task<void> DocumentRemoteConfig::FetchFromUrl(std::shared_ptr<DocumentRemoteConfig> self) {
    auto request = WebRequest::Get(self->m_url, self->m_options);
    WebResult result = co_await request->Completion();
    if (!result.Succeeded()) {
        Debug::LogWarning("[RemoteConfig] fetch failed: " +
                          (result.error.empty() ? "status " + std::to_string(result.status) : result.error));
        self->Fetched(std::nullopt);
        co_return;
    }
    self->Fetched(result.body);
}

Task<bool> DocumentRemoteConfig::ActivateAsync() {
    return Activate(m_self.lock());
}

Task<bool> DocumentRemoteConfig::Activate(std::shared_ptr<DocumentRemoteConfig> self) {
    co_await DelayFrame(1);
    // Checked after the frame's wait, so a fetch that ends during that frame still counts.
    if (!self->m_fetched) co_return false;
    self->m_active = std::move(*self->m_fetched);
    // A moved-from optional still holds a value; without the reset a second activation would
    // return true and replace m_active with the emptied map.
    self->m_fetched.reset();
    co_return true;
}

std::string DocumentRemoteConfig::GetValue(std::string_view key) const {
    std::string k(key);
    // An activated empty string wins over a default; only an absent key falls through.
    if (auto it = m_active.find(k); it != m_active.end()) return it->second;
    if (auto it = m_defaults.find(k); it != m_defaults.end()) return it->second;
    return {};
}

}  // namespace Engine
