/*
 * Holds the tracking-consent flag and turns TelemetryOptions into JSON text and back. Both
 * directions run through one field list, Fields, so the keys written and the keys read cannot
 * drift apart. Consent is a process-wide static with a reset callback registered on first use. The
 * cached file is only named here, not opened.
 */
#include "engine/sdk/TelemetrySdk.h"

#include <nlohmann/json.hpp>

#include "engine/files/FileSystem.h"
#include "engine/loop/WorldReset.h"

namespace Engine::Sdk::TelemetrySdk {

namespace {
bool& Consent() {
    static bool consent = false;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { consent = false; });
    return consent;
}

// A new option must be added here as well as to the struct, or it is neither written nor read.
template <class F>
void Fields(TelemetryOptions& o, F&& f) {
    f("enabled", o.enabled);
    f("env", o.env);
    f("serviceName", o.serviceName);
    f("batchSize", o.batchSize);
    f("uploadFrequency", o.uploadFrequency);
    f("batchProcessingLevel", o.batchProcessingLevel);
    f("enableCrashReporting", o.enableCrashReporting);
    f("forwardLogs", o.forwardLogs);
    f("remoteLogThreshold", o.remoteLogThreshold);
    f("enableRum", o.enableRum);
    f("enableAutomaticSceneTracking", o.enableAutomaticSceneTracking);
    f("sessionSampleRate", o.sessionSampleRate);
    f("traceSampleRate", o.traceSampleRate);
    f("traceContextInjection", o.traceContextInjection);
    f("sdkVerbosity", o.sdkVerbosity);
    f("telemetrySampleRate", o.telemetrySampleRate);
}
}  // namespace

void SetTrackingConsent(bool granted) {
    Consent() = granted;
}
bool TrackingConsent() {
    return Consent();
}

std::string Serialize(const TelemetryOptions& options) {
    nlohmann::ordered_json j;
    // Fields needs a mutable reference because Deserialize writes through it.
    TelemetryOptions copy = options;
    Fields(copy, [&](const char* name, auto& v) { j[name] = v; });
    // Invalid UTF-8 in a string option becomes U+FFFD instead of making dump throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<TelemetryOptions> Deserialize(const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    TelemetryOptions o;
    bool ok = true;
    Fields(o, [&](const char* name, auto& v) {
        // A missing key keeps its default, so {"batchSize":5} changes one field, while a wrong
        // type, as in {"batchSize":"5"}, rejects the whole text.
        if (!j.contains(name)) return;
        try {
            j.at(name).get_to(v);
        } catch (const nlohmann::json::exception&) {
            ok = false;
        }
    });
    if (!ok) return std::nullopt;
    return o;
}

std::filesystem::path CachedOptionsPath() {
    return FileSystem::PersistentDataPath() / "telemetry-options.json";
}

}  // namespace Engine::Sdk::TelemetrySdk
