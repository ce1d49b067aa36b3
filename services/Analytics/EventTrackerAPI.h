#pragma once
// The publisher's event analytics: named actions with JSON properties, each given the global
// metadata, sent through the event-analytics SDK (a local stand-in here). Without network the
// events wait in an offline queue, stored under "OfflineSegmentQueue" when the application loses
// focus or quits, and sent first once the network is back. One instance, kept across scenes.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/sdk/AnalyticsClient.h"
#include "services/Analytics/Actions.h"
#include "services/Analytics/OfflineTrackerEventQueue.h"

namespace QuayDemo {
class Configuration;
class DemoAppConfig;
}  // namespace QuayDemo

namespace QuayDemo::Analytics {

class EventTrackerAPI : public Engine::MonoBehaviour {
public:
    static constexpr const char* kOfflineQueueKey = "OfflineSegmentQueue";
    static constexpr const char* kAppVersionKey = "AppVersion";

    std::string_view GetTypeName() const override { return "EventTrackerAPI"; }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    static EventTrackerAPI* Instance();

    void Track(Actions action, std::optional<Json> properties = std::nullopt);
    void Screen(Actions title, std::optional<Json> properties = std::nullopt);
    void Identify(const std::string& userId, std::optional<Json> traits = std::nullopt);
    void Group(const std::string& groupId, std::optional<Json> traits = std::nullopt);
    void TrackDelayed(Actions action, std::optional<Json> properties = std::nullopt);
    void IdentifyDelayed(const std::string& userId, std::optional<Json> traits = std::nullopt);

    // The first value for a key wins; the integer form sets without that test.
    void SetGlobalMetaData(MetaDataKeyNames key, const std::string& value);
    void SetGlobalMetaData(MetaDataKeyNames key, int value);
    std::string GetEventSource() const;

    void SaveOfflineEvents();
    void ProcessOfflineQueue();
    void ClearOfflineQueue();

    static void TrackOpened();
    static void TrackLostFocus();
    static void TrackQuit();
    // Tracks an install or an update (one frame later) from the stored "AppVersion".
    static void CheckForApplicationUpdate();

    const std::map<MetaDataKeyNames, std::string>& MetaDataKeys() const { return metaDataKeys; }
    const std::map<Actions, std::string>& ActionKeys() const { return actionKeys; }
    const Json& GlobalMetaData() const { return globalMetaData; }
    const OfflineTrackerEventQueue& OfflineQueue() const { return offlineQueue; }
    // The SDK client, null until Start and for good when analytics is off.
    Engine::Sdk::AnalyticsClient* Client() const { return m_client.get(); }

    Engine::Ref<Configuration> config;
    bool analyticsEnabled = false;

    static inline std::map<std::string, Json> globalContextData;
    static inline std::string ProductID;
    static inline std::string ProductName;
    static inline std::string ProductVersion;

    static void Reflect(Engine::TypeBuilder<EventTrackerAPI>& t);

private:
    Json WithMetaData(const std::optional<Json>& properties) const;
    Engine::Routine CheckForApplicationUpdateRoutine();
    void LoadOfflineQueue();
    void OnDelivered(const Engine::Sdk::AnalyticsEvent& event);

    std::shared_ptr<DemoAppConfig> appConfig;
    std::map<MetaDataKeyNames, std::string> metaDataKeys;
    std::map<Actions, std::string> actionKeys;
    Json globalMetaData = Json::object();
    OfflineTrackerEventQueue offlineQueue;
    std::unique_ptr<Engine::Sdk::AnalyticsClient> m_client;
};

}  // namespace QuayDemo::Analytics
