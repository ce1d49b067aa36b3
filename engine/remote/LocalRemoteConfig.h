#pragma once
// The remote-configuration service of this platform: its values come from a JSON document the
// front end or a test hands over (an object of keys; a string value is taken as it is, any other
// value as its JSON text). It is reachable when the application reports a network; a fetch made
// without one reports cached values when an earlier fetch succeeded, else the defaults, and keeps
// what it had. A document that does not parse as an object is logged and read as empty.
#include <map>
#include <optional>
#include <string>

#include "engine/remote/RemoteConfigService.h"

namespace Engine {

class LocalRemoteConfig : public RemoteConfigService {
public:
    LocalRemoteConfig() = default;
    explicit LocalRemoteConfig(std::string_view document) { SetDocument(document); }

    // The document the next remote fetch delivers.
    void SetDocument(std::string_view document);
    // Makes the next calls of that step throw (a service or sign-in failure).
    bool failInitialize = false;
    bool failSignIn = false;
    bool failFetch = false;
    // Frames the start of the services takes (a slow service).
    int initializeFrames = 0;
    // Set: the next fetches report this origin (a reachable service that delivered nothing new).
    std::optional<ConfigOrigin> forcedOrigin;

    bool CheckForInternetConnection() override;
    Task<void> InitializeAsync() override;
    bool IsSignedIn() const override { return m_signedIn; }
    Task<void> SignInAnonymouslyAsync() override;
    Task<void> FetchConfigsAsync(const ConfigAttributes& user, const ConfigAttributes& app) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    int initializeCount() const { return m_initializeCount; }
    int signInCount() const { return m_signInCount; }
    int fetchCount() const { return m_fetchCount; }

private:
    std::map<std::string, std::string, std::less<>> m_document;
    std::map<std::string, std::string, std::less<>> m_values;
    bool m_fetchedOnce = false;
    bool m_signedIn = false;
    int m_initializeCount = 0;
    int m_signInCount = 0;
    int m_fetchCount = 0;
};

}  // namespace Engine
