/*
 * Simulates a remote service in memory, with switches that make each step fail or take time.
 * SetDocument only prepares m_document; a fetch that finds a network copies it to m_values, the
 * one map GetString reads. The steps count their calls before they can fail, and none of them
 * checks that an earlier step has run.
 */
#include "engine/remote/LocalRemoteConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/loop/WorldReset.h"

namespace Engine {

namespace {

std::shared_ptr<RemoteConfigService>& CurrentSlot() {
    static std::shared_ptr<RemoteConfigService> current;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { current.reset(); });
    return current;
}

}  // namespace

RemoteConfigService& RemoteConfigService::Current() {
    auto& slot = CurrentSlot();
    // Built lazily, also after a world reset or SetCurrent(nullptr) has emptied the slot.
    if (!slot) slot = std::make_shared<LocalRemoteConfig>();
    return *slot;
}

void RemoteConfigService::SetCurrent(std::shared_ptr<RemoteConfigService> service) {
    CurrentSlot() = std::move(service);
}

void LocalRemoteConfig::SetDocument(std::string_view document) {
    // Cleared before parsing, so a bad document leaves nothing of the previous one. Values already
    // fetched stay readable until the next remote fetch.
    m_document.clear();
    auto json = nlohmann::json::parse(document, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Debug::LogWarning("Remote configuration: the document is not a JSON object; it is read as empty.");
        return;
    }
    for (const auto& [key, value] : json.items())
        m_document[key] = value.is_string() ? value.get<std::string>() : value.dump();
}

bool LocalRemoteConfig::CheckForInternetConnection() {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

Task<void> LocalRemoteConfig::InitializeAsync() {
    ++m_initializeCount;
    if (initializeFrames > 0) co_await DelayFrame(initializeFrames);
    // Read after the delay, so a switch set while the start is pending still takes effect.
    if (failInitialize) throw std::runtime_error("Remote configuration: the services failed to start");
}

Task<void> LocalRemoteConfig::SignInAnonymouslyAsync() {
    ++m_signInCount;
    if (failSignIn) throw std::runtime_error("Remote configuration: the anonymous sign-in failed");
    m_signedIn = true;
    // Makes this function a coroutine, so the throw above surfaces from the task like those of the
    // other steps.
    co_return;
}

Task<void> LocalRemoteConfig::FetchConfigsAsync(const ConfigAttributes&, const ConfigAttributes&) {
    ++m_fetchCount;
    // Thrown before the event: on this path FetchCompleted is not raised and m_values keeps its
    // contents.
    if (failFetch) throw std::runtime_error("Remote configuration: the fetch failed");
    ConfigResponse response;
    // A forced origin skips the copy, so even a forced Remote delivers no new values.
    if (forcedOrigin) {
        response.requestOrigin = *forcedOrigin;
    } else if (CheckForInternetConnection()) {
        // Copied before the event is raised, so listeners already read the new values; m_document
        // stays for the next fetch.
        m_values = m_document;
        m_fetchedOnce = true;
        response.requestOrigin = ConfigOrigin::Remote;
    } else {
        response.requestOrigin = m_fetchedOnce ? ConfigOrigin::Cached : ConfigOrigin::Default;
    }
    FetchCompleted.Invoke(response);
    co_return;
}

std::string LocalRemoteConfig::GetString(std::string_view key, std::string_view defaultValue) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto it = m_values.find(key);
    return it == m_values.end() ? std::string(defaultValue) : it->second;
}

}  // namespace Engine
