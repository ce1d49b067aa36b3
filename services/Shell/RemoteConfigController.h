#pragma once
// Fetches the shell's remote configuration once, from its start: defaults first, then the fetch,
// whose handler activates the values (in force one frame later) and applies them: the minimum
// application version, the country list and the telemetry options (written to the telemetry
// SDK's cached-options file).
#include <map>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/sdk/TelemetrySdk.h"

namespace QuayDemo {

class RemoteConfigController : public Engine::MonoBehaviour {
public:
    // The keys this build names for the switches the table leaves open.
    static constexpr const char* kTelemetryEnabledKey = "TelemetryEnabled";
    static constexpr const char* kTelemetrySiteKey = "TelemetrySite";
    static constexpr const char* kForwardLogsKey = "ForwardLogs";

    std::string_view GetTypeName() const override { return "RemoteConfigController"; }
    void Start() override;

    bool IsReady() const { return _configFlowComplete; }
    bool AppUpdateRequired() const;
    const std::map<std::string, std::string>& RemoteConfigDictionary() const { return m_remoteValues; }
    const std::string& MinAppVersion() const { return _minAppVersion; }
    const std::vector<std::string>& CountryCodes() const { return _countryCodes; }

    // The installed version below the minimum, part by part ("1.2" < "1.10"; "1.0" == "1.0.0").
    // A part that is not a decimal number reads as 0, with a warning.
    static bool VersionBelow(const std::string& installed, const std::string& minimum);
    static std::map<std::string, std::string> Defaults();

    Engine::Sdk::TelemetryOptions telemetryOptions;

    static void Reflect(Engine::TypeBuilder<RemoteConfigController>& t);

private:
    Engine::Task<void> RunFlow();
    void OnFetchRemoteConfigDataComplete(const Engine::Task<void>& fetch);
    Engine::Task<void> ActivateAndApply();
    void ApplyValues();

    std::map<std::string, std::string> m_remoteValues;
    std::string _minAppVersion = "1.0";
    std::vector<std::string> _countryCodes;
    bool _configFlowComplete = false;
};

}  // namespace QuayDemo
