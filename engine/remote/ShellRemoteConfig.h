#pragma once
// The remote-configuration service of the publisher shell (the game's own is RemoteConfigService):
// registered defaults, a fetch that ends with a status and a time, and an activation that puts
// the fetched values in force one frame later. Until then, and after a failed fetch, a key reads
// its default. The process has one current service (an empty document until one is set).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/time/DateTime.h"

namespace Engine {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
std::string LastFetchStatusName(LastFetchStatus status);

class ShellRemoteConfig {
public:
    virtual ~ShellRemoteConfig() = default;

    virtual Task<void> CheckAndFixDependenciesAsync() { return Task<void>::CompletedTask(); }
    virtual Task<void> SetDefaultsAsync(std::map<std::string, std::string> defaults) = 0;
    // Completes when the fetch is over, whatever its outcome; LastStatus tells it.
    virtual Task<void> FetchAsync(double cacheExpirationSeconds) = 0;
    virtual LastFetchStatus LastStatus() const = 0;
    virtual DateTime LastFetchTime() const = 0;
    // Puts the last fetched values in force at the next frame; false when there were none.
    virtual Task<bool> ActivateAsync() = 0;
    // The value in force for `key`, else its default, else empty.
    virtual std::string GetValue(std::string_view key) const = 0;

    static ShellRemoteConfig& Current();
    // Null puts the empty document back.
    static void SetCurrent(std::shared_ptr<ShellRemoteConfig> service);
};

}  // namespace Engine
