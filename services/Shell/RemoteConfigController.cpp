/*
 * Fetches the remote configuration at start and turns its text values into telemetry options, a
 * minimum version and country codes. Start launches RunFlow, which prepares the service, sets the
 * defaults and fetches; OnFetchRemoteConfigDataComplete then looks at the service's status, and on
 * success ActivateAndApply leads to ApplyValues. ApplyValues also writes the telemetry options to
 * a file. AppUpdateRequired compares the installed version with the minimum held at the time of
 * the call.
 */
#include "services/Shell/RemoteConfigController.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/remote/ShellRemoteConfig.h"

namespace QuayDemo {

namespace {

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::stringstream ss(text);
    while (std::getline(ss, part, sep)) parts.push_back(part);
    // getline gives no last empty part after a closing separator, so it is added here: "1.2."
    // becomes "1", "2" and "". An empty text gives no parts at all.
    if (!text.empty() && text.back() == sep) parts.emplace_back();
    return parts;
}

long long VersionPart(const std::string& part, const std::string& version) {
    // Any number of 18 digits fits a long long, so the stoll below cannot overflow. An empty part,
    // a sign or a letter makes the part count as 0, with a warning.
    bool decimal = !part.empty() && part.size() <= 18;
    for (char c : part) decimal = decimal && std::isdigit(static_cast<unsigned char>(c));
    if (!decimal) {
        Engine::Debug::LogWarning("[RemoteConfigController] version \"" + version +
                                  "\" has a part that is not a number: read as 0");
        return 0;
    }
    return std::stoll(part);
}

// Accepts just these spellings; anything else, an empty value included, gives the caller's
// default.
bool AsBool(const std::string& v, bool def) {
    if (v == "true" || v == "True" || v == "1") return true;
    if (v == "false" || v == "False" || v == "0") return false;
    return def;
}

long long AsLong(const std::string& v, long long def) {
    try {
        size_t used = 0;
        long long n = std::stoll(v, &used);
        // stoll stops at the first character it cannot use, so "12x" reads 12 but uses 2 of 3
        // characters and falls back to the default. Empty or too large input throws and ends in
        // the same default.
        return used == v.size() ? n : def;
    } catch (const std::exception&) {
        return def;
    }
}

}  // namespace

// Compares part by part as numbers, not as text, and the first difference decides: "1.9" is below
// "1.10" because 9 < 10. Missing parts count as 0, so "1" and "1.0" are equal and neither is below
// the other. An empty minimum is all zeros, and no version is below it.
bool RemoteConfigController::VersionBelow(const std::string& installed, const std::string& minimum) {
    auto a = Split(installed, '.');
    auto b = Split(minimum, '.');
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        long long x = i < a.size() ? VersionPart(a[i], installed) : 0;
        long long y = i < b.size() ? VersionPart(b[i], minimum) : 0;
        if (x < y) return true;
        if (x > y) return false;
    }
    return false;
}

bool RemoteConfigController::AppUpdateRequired() const {
    return VersionBelow(Engine::Application::version(), _minAppVersion);
}

// The values are text, whatever they mean, because ApplyValues reads them all back as strings and
// parses them itself.
std::map<std::string, std::string> RemoteConfigController::Defaults() {
    return {
        {kTelemetryEnabledKey, "true"},
        {"ClientToken", ""},
        {"Env", ""},
        {"ServiceName", ""},
        {kTelemetrySiteKey, "0"},
        {"BatchSize", "1"},
        {"UploadFrequency", "1"},
        {"BatchProcessingLevel", "1"},
        {"EnableCrashReporting", "true"},
        {kForwardLogsKey, "true"},
        {"RemoteLogThreshold", "3"},
        {"EnableRUM", "true"},
        {"EnableAutomaticSceneTracking", "true"},
        {"RUMApplicationId", ""},
        {"SessionSampleRate", "100"},
        {"TraceSampleRate", "100"},
        {"TraceContextInjection", "0"},
        {"SDKVerbosity", "1"},
        {"TelemetrySampleRate", "20"},
        {"MinAppVersion", "1.0"},
        {"CountryCodes", "IN,BR"},
    };
}

// Start cannot wait for the flow, so the task is let go and runs on by itself.
void RemoteConfigController::Start() {
    RunFlow().Forget();
}

Engine::Task<void> RemoteConfigController::RunFlow() {
    auto& service = Engine::ShellRemoteConfig::Current();
    co_await service.CheckAndFixDependenciesAsync();
    Engine::Debug::Log("[RemoteConfigController] remote configuration service initialised");
    co_await service.SetDefaultsAsync(Defaults());
    // The task is kept in a variable because it is used twice: awaited here, then handed to the
    // completion step.
    Engine::Task<void> fetch = service.FetchAsync(0);
    try {
        co_await fetch;
    } catch (const std::exception& e) {
        // A failed fetch is logged and does not end the flow; the completion step still runs and
        // goes by the service's own status.
        Engine::Debug::LogWarning(std::string("[RemoteConfigController] fetch failed: ") + e.what());
    }
    OnFetchRemoteConfigDataComplete(fetch);
    _configFlowComplete = true;
}

void RemoteConfigController::OnFetchRemoteConfigDataComplete(const Engine::Task<void>& fetch) {
    auto& service = Engine::ShellRemoteConfig::Current();
    if (!fetch.IsCompleted()) {
        Engine::Debug::Log("[RemoteConfigController] retrieval has not finished");
        return;
    }
    // Any other status is only logged and ApplyValues is not called, so the options and the
    // minimum version keep the values they had.
    if (service.LastStatus() == Engine::LastFetchStatus::Success) {
        ActivateAndApply().Forget();
        return;
    }
    Engine::Debug::Log(Engine::Format("{0}.{1}: Unsuccessful fetch - {2}: {3}.", gameObject()->name(),
                                      "OnFetchRemoteConfigDataComplete", "LastFetchStatus",
                                      Engine::LastFetchStatusName(service.LastStatus())));
    _configFlowComplete = true;
}

Engine::Task<void> RemoteConfigController::ActivateAndApply() {
    auto& service = Engine::ShellRemoteConfig::Current();
    // Activation comes before ApplyValues, which reads its values from the service.
    co_await service.ActivateAsync();
    Engine::Debug::Log(Engine::Format("{0}.{1}: Remote data loaded and ready for use. Last fetch time {2}.",
                                      gameObject()->name(), "OnFetchRemoteConfigDataComplete",
                                      service.LastFetchTime().ToString()));
    _configFlowComplete = true;
    ApplyValues();
}

// Flags and numbers that cannot be parsed keep the value the options already hold. Strings such as
// Env are taken as they come, so an empty one replaces the old value.
void RemoteConfigController::ApplyValues() {
    auto& s = Engine::ShellRemoteConfig::Current();
    auto& o = telemetryOptions;
    auto value = [&s](const char* key) { return s.GetValue(key); };
    o.enabled = AsBool(value(kTelemetryEnabledKey), o.enabled);
    o.env = value("Env");
    o.serviceName = value("ServiceName");
    o.batchSize = static_cast<int>(AsLong(value("BatchSize"), o.batchSize));
    o.uploadFrequency = static_cast<int>(AsLong(value("UploadFrequency"), o.uploadFrequency));
    o.batchProcessingLevel = static_cast<int>(AsLong(value("BatchProcessingLevel"), o.batchProcessingLevel));
    o.enableCrashReporting = AsBool(value("EnableCrashReporting"), o.enableCrashReporting);
    o.forwardLogs = AsBool(value(kForwardLogsKey), o.forwardLogs);
    o.remoteLogThreshold = static_cast<int>(AsLong(value("RemoteLogThreshold"), o.remoteLogThreshold));
    o.enableRum = AsBool(value("EnableRUM"), o.enableRum);
    o.enableAutomaticSceneTracking =
        AsBool(value("EnableAutomaticSceneTracking"), o.enableAutomaticSceneTracking);
    o.sessionSampleRate = static_cast<int32_t>(AsLong(value("SessionSampleRate"), o.sessionSampleRate));
    o.traceSampleRate = static_cast<int32_t>(AsLong(value("TraceSampleRate"), o.traceSampleRate));
    o.traceContextInjection =
        static_cast<int>(AsLong(value("TraceContextInjection"), o.traceContextInjection));
    o.sdkVerbosity = static_cast<int>(AsLong(value("SDKVerbosity"), o.sdkVerbosity));
    o.telemetrySampleRate = static_cast<int>(AsLong(value("TelemetrySampleRate"), o.telemetrySampleRate));
    _minAppVersion = value("MinAppVersion");
    // "IN,BR" becomes the two codes "IN" and "BR"; spaces around a comma would stay part of the
    // code. The unsplit text goes into m_remoteValues below.
    _countryCodes = Split(value("CountryCodes"), ',');
    m_remoteValues["MinAppVersion"] = _minAppVersion;
    m_remoteValues["CountryCodes"] = value("CountryCodes");
    std::string text = Engine::Sdk::TelemetrySdk::Serialize(o);
    auto path = Engine::Sdk::TelemetrySdk::CachedOptionsPath();
    Engine::Debug::Log("[RemoteConfigController] telemetry options " + text + " -> " + path.string());
    // Truncating drops the previous options, so a shorter text leaves no old tail behind.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // A file that could not be opened leaves the stream in a failed state, so this test covers
    // that case as well. The options in memory stay applied either way.
    if (!out) Engine::Debug::LogWarning("[RemoteConfigController] could not write the telemetry options");
}

void RemoteConfigController::Reflect(Engine::TypeBuilder<RemoteConfigController>&) {}

namespace {
const Engine::RegisterComponent<RemoteConfigController> kRemoteConfigControllerComponent;
}  // namespace

}  // namespace QuayDemo
