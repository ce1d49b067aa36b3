#pragma once
// A local stand-in for the publisher's telemetry SDK: the player's tracking consent, its options,
// and the cached-options file it would read at its next start. It uploads nothing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine::Sdk {

struct TelemetryOptions {
    bool enabled = true;
    std::string env;
    std::string serviceName;
    int batchSize = 1;
    int uploadFrequency = 1;
    int batchProcessingLevel = 1;
    bool enableCrashReporting = true;
    bool forwardLogs = true;
    int remoteLogThreshold = 3;
    bool enableRum = true;
    bool enableAutomaticSceneTracking = true;
    int32_t sessionSampleRate = 100;
    int32_t traceSampleRate = 100;
    int traceContextInjection = 0;
    int sdkVerbosity = 1;
    int telemetrySampleRate = 20;
};

namespace TelemetrySdk {
void SetTrackingConsent(bool granted);
bool TrackingConsent();
std::string Serialize(const TelemetryOptions& options);
std::optional<TelemetryOptions> Deserialize(const std::string& text);
// "telemetry-options.json" in the persistent data folder.
std::filesystem::path CachedOptionsPath();
}  // namespace TelemetrySdk

}  // namespace Engine::Sdk
