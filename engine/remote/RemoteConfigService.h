#pragma once
// The remote-configuration service the game talks to: an internet check, an awaitable start of
// the services, an anonymous sign-in, a fetch with user and app attributes that reports its
// outcome on FetchCompleted, and the fetched string values by key. The process has one current
// service (a LocalRemoteConfig over an empty document until the front end or a test sets one).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/events/ListenerList.h"

namespace Engine {

// Where the values of a finished fetch came from.
enum class ConfigOrigin { Default, Cached, Remote };

struct ConfigResponse {
    ConfigOrigin requestOrigin = ConfigOrigin::Default;
};

// Attributes sent with a fetch (the game sends empty ones).
using ConfigAttributes = std::map<std::string, std::string>;

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    virtual bool CheckForInternetConnection() = 0;
    virtual Task<void> InitializeAsync() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual Task<void> SignInAnonymouslyAsync() = 0;
    // Raises FetchCompleted before the task completes; a failure throws from the task.
    virtual Task<void> FetchConfigsAsync(const ConfigAttributes& user, const ConfigAttributes& app) = 0;
    // A value of the app configuration, `defaultValue` when the key is absent.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    ListenerList<const ConfigResponse&> FetchCompleted{WalkRule::Live};

    static RemoteConfigService& Current();
    // Null puts the empty local service back.
    static void SetCurrent(std::shared_ptr<RemoteConfigService> service);
};

}  // namespace Engine
