// Replies that arrive over the web: the bug report's picture and report replies, the shell's
// remote-configuration document and the telemetry options cached from it. Whatever they hold,
// reading them gives values or nothing.
#include <string>

#include "engine/remote/DocumentRemoteConfig.h"
#include "engine/sdk/TelemetrySdk.h"
#include "fuzz/FuzzSupport.h"
#include "services/BugReport/BugReportService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    static const bool quiet = [] {
        Engine::Debug::SetEcho(false);
        return true;
    }();
    (void)quiet;
    (void)Tarn::BugReport::BugReportService::ReadReplyMember(input, "FileURL", "picture upload");
    (void)Tarn::BugReport::BugReportService::ReadReplyMember(input, "serialNumber", "report");
    if (auto values = Engine::DocumentRemoteConfig::Parse(input))
        for (const auto& [key, value] : *values) (void)(key.size() + value.size());
    if (auto options = Engine::Sdk::TelemetrySdk::Deserialize(input)) {
        auto again = Engine::Sdk::TelemetrySdk::Deserialize(Engine::Sdk::TelemetrySdk::Serialize(*options));
        if (!again || again->env != options->env || again->batchSize != options->batchSize) __builtin_trap();
    }
    return 0;
}
