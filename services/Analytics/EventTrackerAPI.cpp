/*
 * Merges an event's properties with global metadata and a time stamp, then hands it to the SDK
 * client, or queues it while the network is unreachable. Awake claims the single instance, fills
 * the key maps and reloads the stored queue; Start builds the client, and without one no tracking
 * call sends anything. Track drains the queue ahead of a new event once the network is back. The
 * static lifecycle calls go through Instance and do nothing without it. Static product strings and
 * context are cleared with the instance on a world reset.
 */
#include "services/Analytics/EventTrackerAPI.h"

#include <exception>

#include "engine/app/Application.h"
#include "engine/app/DeviceInfo.h"
#include "engine/app/Screen.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/async/NextFrame.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflection/Registration.h"
#include "engine/text/Base64.h"
#include "engine/time/DateTime.h"
#include "services/Analytics/ContextPlugin.h"
#include "services/Shell/Configuration.h"

namespace QuayDemo::Analytics {

namespace {

Engine::Ref<EventTrackerAPI>& TheInstance() {
    static Engine::Ref<EventTrackerAPI> instance;
    // A function-local static, so the reset callback is registered once, on the first call. The
    // strings and the context map are static members and would otherwise carry over into the next
    // world.
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] {
        instance = {};
        EventTrackerAPI::globalContextData.clear();
        EventTrackerAPI::ProductID.clear();
        EventTrackerAPI::ProductName.clear();
        EventTrackerAPI::ProductVersion.clear();
    });
    return instance;
}

// Holds an entry for each Actions member. Track and Screen look names up with at(), which throws
// for a missing entry, so a new member needs a line here and a case in ActionMemberName.
const std::map<Actions, std::string>& ActionNames() {
    static const std::map<Actions, std::string> names = {
        {Actions::ApplicationOpened, "Application Opened"},
        {Actions::ApplicationBackgrounded, "Application Backgrounded"},
        {Actions::ApplicationClosed, "Application Closed"},
        {Actions::ApplicationInstalled, "Application Installed"},
        {Actions::ApplicationUpdated, "Application Updated"},
        {Actions::GameStarted, "Game Started"},
        {Actions::GameOnboarding, "Game Onboarding"},
        {Actions::GameCompleted, "Game Completed"},
        {Actions::InGameReviewClicked, "InGame Review Clicked"},
        {Actions::InGameReviewViewed, "InGame Review Viewed"},
        {Actions::InGameReviewSubmitted, "InGame Review Submitted"},
    };
    return names;
}

// Awake copies this map into metaDataKeys, which is read with at() too: a new key without an entry
// here throws on first use.
const std::map<MetaDataKeyNames, std::string>& MetaNames() {
    static const std::map<MetaDataKeyNames, std::string> names = {
        {MetaDataKeyNames::GameName, "gameName"},       {MetaDataKeyNames::GameId, "gameId"},
        {MetaDataKeyNames::Timestamp, "timestamp"},     {MetaDataKeyNames::UserName, "userName"},
        {MetaDataKeyNames::PackageName, "packageName"}, {MetaDataKeyNames::FromBackground, "fromBackground"},
        {MetaDataKeyNames::Version, "version"},         {MetaDataKeyNames::EventSource, "eventSource"},
    };
    return names;
}

// One line of JSON. The replace handler puts U+FFFD in place of invalid UTF-8, where the default
// handler would throw and a log call could break tracking.
std::string Dump(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// "userName" = "" and "gameName" = the product name, which every lifecycle event carries, after
// what `p` holds.
Json LifecycleProperties(EventTrackerAPI& api, Json p = Json::object()) {
    // Properties set here win over global metadata of the same key, because WithMetaData adds a
    // global only where the event has none.
    p[api.MetaDataKeys().at(MetaDataKeyNames::UserName)] = "";
    p[api.MetaDataKeys().at(MetaDataKeyNames::GameName)] = EventTrackerAPI::ProductName;
    return p;
}

}  // namespace

std::string ActionMemberName(Actions action) {
    switch (action) {
        case Actions::ApplicationOpened:
            return "ApplicationOpened";
        case Actions::ApplicationBackgrounded:
            return "ApplicationBackgrounded";
        case Actions::ApplicationClosed:
            return "ApplicationClosed";
        case Actions::ApplicationInstalled:
            return "ApplicationInstalled";
        case Actions::ApplicationUpdated:
            return "ApplicationUpdated";
        case Actions::GameStarted:
            return "GameStarted";
        case Actions::GameOnboarding:
            return "GameOnboarding";
        case Actions::GameCompleted:
            return "GameCompleted";
        case Actions::InGameReviewClicked:
            return "InGameReviewClicked";
        case Actions::InGameReviewViewed:
            return "InGameReviewViewed";
        case Actions::InGameReviewSubmitted:
            return "InGameReviewSubmitted";
    }
    // Reached for a value that names no member: 7 cast to Actions gives "7".
    return std::to_string(static_cast<int>(action));
}

EventTrackerAPI* EventTrackerAPI::Instance() {
    return TheInstance().get();
}

// The first instance to wake stays. A later one destroys itself before it touches the shared
// strings or reads the stored queue.
void EventTrackerAPI::Awake() {
    auto& instance = TheInstance();
    if (instance && instance.get() != this) {
        Destroy(this);
        return;
    }
    DontDestroyOnLoad(gameObject());
    instance = this;
    ProductID = Engine::Application::identifier();
    ProductName = Engine::DeviceInfo::productName();
    ProductVersion = Engine::Application::version();
    // Without a config, appConfig stays null; Start then falls back to default flush settings and
    // GetEventSource returns an empty string.
    if (config) appConfig = config->appConfig;
    metaDataKeys = MetaNames();
    actionKeys = ActionNames();
    globalMetaData = Json::object();
    LoadOfflineQueue();
}

// Loading leaves the stored copy in place. It goes away when ProcessOfflineQueue has handed the
// events on, so a run that stays offline does not lose them.
void EventTrackerAPI::LoadOfflineQueue() {
    std::string stored = Engine::PlayerPrefs::GetString(kOfflineQueueKey);
    if (stored.empty()) return;
    try {
        // Filled apart from the member, so that text which fails to decode or parse leaves
        // offlineQueue as it was.
        OfflineTrackerEventQueue queue;
        queue.Deserialize(Engine::Base64::Decode(stored));
        offlineQueue = std::move(queue);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[Offline] Couldn't deserialize offline queue: " + stored);
        Engine::Debug::LogError(std::string("[Offline] ") + e.what());
    }
}

void EventTrackerAPI::Start() {
    // The instance test keeps a duplicate that Awake has marked for destruction from opening a
    // second client.
    if (!analyticsEnabled || TheInstance().get() != this) return;
    Engine::Sdk::AnalyticsConfiguration sdk;
    auto* trackerConfig = appConfig ? appConfig->eventTrackerApiConfig.get() : nullptr;
    if (trackerConfig) {
        sdk.writeKey = trackerConfig->writeKey;
        sdk.flushAt = trackerConfig->flushAt;
        sdk.flushInterval = trackerConfig->flushInterval;
    } else {
        // A default-built config supplies the flush values, 1 and 10, so they are written down in
        // one place; the write key is left as the SDK configuration has it.
        EventTrackerAPIConfig defaults;
        sdk.flushAt = defaults.flushAt;
        sdk.flushInterval = defaults.flushInterval;
    }
    sdk.storage = Engine::FileSystem::PersistentDataPath();
    // The context is complete before the client exists, since ContextPlugin reads this map for
    // each event it handles.
    globalContextData["app"] = {{"name", ProductName}, {"namespace", ProductID}, {"version", ProductVersion}};
    globalContextData["device"] = {{"id", Engine::DeviceInfo::deviceUniqueIdentifier()},
                                   {"model", Engine::DeviceInfo::deviceModel()},
                                   {"name", Engine::DeviceInfo::deviceName()},
                                   {"type", "android"}};
    globalContextData["os"] = {{"name", Engine::DeviceInfo::operatingSystem()}};
    globalContextData["screen"] = {{"width", Engine::Screen::width()},
                                   {"height", Engine::Screen::height()},
                                   {"density", Engine::Screen::dpi()}};
    // From here on a non-null m_client is what the other methods test to learn whether they may
    // send.
    m_client = std::make_unique<Engine::Sdk::AnalyticsClient>(std::move(sdk));
    m_client->Add(std::make_shared<ContextPlugin>());
    // The client is owned by this object and so does not outlive the pointer bound here.
    m_client->EventDelivered.Add(
        Engine::Callback<const Engine::Sdk::AnalyticsEvent&>::Bind<&EventTrackerAPI::OnDelivered>(this));
}

// One plain line per delivered event, named as the code names it, with its properties but the
// time stamp (which says nothing a log line's own time does not).
void EventTrackerAPI::OnDelivered(const Engine::Sdk::AnalyticsEvent& event) {
    std::string name = event.name;
    // Looks the sent name up in reverse: "Game Started" is logged as "GameStarted". A name that
    // matches no action is logged as it came.
    for (const auto& [action, key] : actionKeys)
        if (key == event.name) name = ActionMemberName(action);
    // A copy, so erasing the time stamp leaves the delivered event unchanged.
    Json shown = event.properties;
    if (shown.is_object()) shown.erase(metaDataKeys.at(MetaDataKeyNames::Timestamp));
    Engine::Debug::Log("[Publisher] " + name + " " + Dump(shown));
}

void EventTrackerAPI::Update() {
    // Unscaled time, so the client's clock does not depend on the game's time scale.
    if (m_client) m_client->Tick(Engine::Time::unscaledTimeAsDouble());
}

void EventTrackerAPI::OnApplicationQuit() {
    // Events queued since the last focus loss would be lost with the process otherwise.
    SaveOfflineEvents();
    Engine::PlayerPrefs::Save();
    if (m_client) m_client->Flush();
}

void EventTrackerAPI::OnDestroy() {
    // The test is needed because a duplicate destroyed in Awake has no client.
    if (m_client) m_client->Flush();
}

// Own properties go in first, then globals whose key is still free, then the time stamp, which
// replaces one the caller passed. With properties {"version":"2"} and globals
// {"version":"1","gameId":"g"}, the result has version 2, gameId g and the current time. Absent
// properties, or JSON that is not an object, count as none.
Json EventTrackerAPI::WithMetaData(const std::optional<Json>& properties) const {
    Json out = Json::object();
    if (properties && properties->is_object())
        for (auto it = properties->begin(); it != properties->end(); ++it) out[it.key()] = it.value();
    for (auto it = globalMetaData.begin(); it != globalMetaData.end(); ++it)
        if (!out.contains(it.key())) out[it.key()] = it.value();
    out[metaDataKeys.at(MetaDataKeyNames::Timestamp)] = Engine::DateTime::Now().ToString();
    return out;
}

// The time stamp is set on entry, so an event that waits offline keeps the time it happened and
// not the time it was sent.
void EventTrackerAPI::Track(Actions action, std::optional<Json> properties) {
    Json props = WithMetaData(properties);
    // Tested before the network, so without a client an event is logged and dropped and does not
    // pile up in the queue.
    if (!m_client) {
        Engine::Debug::Log("[EventTrackerAPI] Analytics is disabled, Track not fired: " +
                           ActionMemberName(action) + " " + Dump(props));
        return;
    }
    if (Engine::Application::internetReachability() != Engine::NetworkReachability::NotReachable) {
        // Older events go out ahead of this one, which keeps the order in which they were tracked.
        if (!offlineQueue.Empty()) ProcessOfflineQueue();
        m_client->Track(actionKeys.at(action), std::move(props));
    } else {
        // The sent name is stored, not the enum number, so the queued event can go to the client
        // later without a lookup.
        offlineQueue.Enqueue(OfflineTrackerEvent(actionKeys.at(action), std::move(props)));
    }
}

// Unlike Track, this does not look at the network or the offline queue: the call goes straight to
// the client. Identify and Group do the same.
void EventTrackerAPI::Screen(Actions title, std::optional<Json> properties) {
    Json props = WithMetaData(properties);
    const std::string& name = actionKeys.at(title);
    if (!m_client) {
        Engine::Debug::Log("[EventTrackerAPI] Analytics is disabled, Screen not fired: " + name + " " +
                           Dump(props));
        return;
    }
    Engine::Debug::Log("[EventTrackerAPI] Screen fired: " + name + " " + Dump(props));
    m_client->Screen(name, "", std::move(props));
}

void EventTrackerAPI::Identify(const std::string& userId, std::optional<Json> traits) {
    Json props = WithMetaData(traits);
    if (!m_client) {
        Engine::Debug::Log("[EventTrackerAPI] Analytics is disabled, Identify not fired: " + userId + " " +
                           Dump(props));
        return;
    }
    Engine::Debug::Log("[EventTrackerAPI] Identify fired: " + userId + " " + Dump(props));
    m_client->Identify(userId, std::move(props));
}

void EventTrackerAPI::Group(const std::string& groupId, std::optional<Json> traits) {
    if (!m_client) return;
    m_client->Group(groupId, WithMetaData(traits));
}

// The action and properties are captured by value because the call runs after this function has
// returned. Metadata and time stamp are added at that point, so they belong to the next frame.
void EventTrackerAPI::TrackDelayed(Actions action, std::optional<Json> properties) {
    Engine::World::Get().CallLater([this, action, properties] { Track(action, properties); },
                                   Engine::DeferTo::NextFrame, this);
}

void EventTrackerAPI::IdentifyDelayed(const std::string& userId, std::optional<Json> traits) {
    Engine::World::Get().CallLater([this, userId, traits] { Identify(userId, traits); },
                                   Engine::DeferTo::NextFrame, this);
}

// The key maps are filled in Awake; before that at() throws std::out_of_range.
void EventTrackerAPI::SetGlobalMetaData(MetaDataKeyNames key, const std::string& value) {
    const std::string& name = metaDataKeys.at(key);
    if (!globalMetaData.contains(name)) globalMetaData[name] = value;
}

void EventTrackerAPI::SetGlobalMetaData(MetaDataKeyNames key, int value) {
    globalMetaData[metaDataKeys.at(key)] = value;
}

std::string EventTrackerAPI::GetEventSource() const {
    if (appConfig && appConfig->eventTrackerApiConfig) return appConfig->eventTrackerApiConfig->eventSource;
    return {};
}

// An empty queue leaves the stored text as it is. The value is just set here; callers that need it
// written at once follow with PlayerPrefs::Save.
void EventTrackerAPI::SaveOfflineEvents() {
    if (offlineQueue.Empty()) return;
    try {
        Engine::PlayerPrefs::SetString(kOfflineQueueKey, Engine::Base64::Encode(offlineQueue.Serialize()));
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[OFFLINE] ") + e.what());
    }
}

void EventTrackerAPI::ProcessOfflineQueue() {
    if (!m_client) return;  // nowhere to send them: they wait
    Engine::Debug::Log("[OFFLINE] Processing Offline Queue " + std::to_string(offlineQueue.Count()));
    while (!offlineQueue.Empty()) {
        OfflineTrackerEvent e = offlineQueue.Dequeue();
        Engine::Debug::Log("[OFFLINE] " + e.ActionKey + ":" + e.PropertiesString);
        // Goes to the client and not through Track, since the properties already hold their
        // metadata and first time stamp.
        m_client->Track(e.ActionKey, std::move(e.Properties));
    }
    // Without this the next launch would load the same events and send them again.
    ClearOfflineQueue();
}

// Removes the stored copy; events still in memory stay in offlineQueue.
void EventTrackerAPI::ClearOfflineQueue() {
    Engine::PlayerPrefs::DeleteKey(kOfflineQueueKey);
}

// The event's own properties are fromBackground, version, userName and gameName, in that order,
// before Track adds the globals.
void EventTrackerAPI::TrackOpened() {
    auto* api = Instance();
    if (!api) return;
    Json p = Json::object();
    p[api->metaDataKeys.at(MetaDataKeyNames::FromBackground)] = true;
    p[api->metaDataKeys.at(MetaDataKeyNames::Version)] = ProductVersion;
    api->Track(Actions::ApplicationOpened, LifecycleProperties(*api, std::move(p)));
}

void EventTrackerAPI::TrackLostFocus() {
    if (auto* api = Instance()) api->Track(Actions::ApplicationBackgrounded, LifecycleProperties(*api));
}

void EventTrackerAPI::TrackQuit() {
    auto* api = Instance();
    if (!api) return;
    api->Track(Actions::ApplicationClosed, LifecycleProperties(*api));
    // Tracked offline, it would be lost with the process unless stored now.
    api->SaveOfflineEvents();
    // SaveOfflineEvents sets the preference; this call writes it out before the process ends.
    Engine::PlayerPrefs::Save();
}

void EventTrackerAPI::CheckForApplicationUpdate() {
    // The routine runs on the instance, whose key maps and Track it uses.
    if (auto* api = Instance()) api->StartCoroutine(api->CheckForApplicationUpdateRoutine());
}

// No stored version means an install, a different one an update: stored "1.0" with ProductVersion
// "1.1" tracks ApplicationUpdated. An equal version ends the routine without a wait or an event.
Engine::Routine EventTrackerAPI::CheckForApplicationUpdateRoutine() {
    // Asked apart from the value, so that a missing key is not confused with a stored empty text.
    bool known = Engine::PlayerPrefs::HasKey(kAppVersionKey);
    std::string stored = Engine::PlayerPrefs::GetString(kAppVersionKey);
    if (known && stored == ProductVersion) co_return;
    co_await Engine::NextFrame{};
    Json p = Json::object();
    if (!known) {
        p[metaDataKeys.at(MetaDataKeyNames::Version)] = ProductVersion;
        Track(Actions::ApplicationInstalled, LifecycleProperties(*this, std::move(p)));
    } else {
        Track(Actions::ApplicationUpdated, LifecycleProperties(*this));
    }
    // Stored after tracking, so the next launch of the same version finds it equal and tracks
    // nothing.
    Engine::PlayerPrefs::SetString(kAppVersionKey, ProductVersion);
}

// The names are strings of their own, so renaming a member does not change them.
void EventTrackerAPI::Reflect(Engine::TypeBuilder<EventTrackerAPI>& t) {
    t.Field("config", &EventTrackerAPI::config);
    t.Field("analyticsEnabled", &EventTrackerAPI::analyticsEnabled);
}

namespace {
const Engine::RegisterComponent<EventTrackerAPI> kEventTrackerAPIComponent;
}  // namespace

}  // namespace QuayDemo::Analytics
