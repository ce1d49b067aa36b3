/*
 * Gathers lines in one shared string; a world reset empties it and switches recording off.
 */
#include "game/Utilities/LogReporter.h"

#include "engine/core/Format.h"
#include "engine/loop/WorldReset.h"

namespace {
[[maybe_unused]] const bool kReset = Engine::WorldReset::Register([] {
    LogReporter::IsRecord = false;
    LogReporter::Log.clear();
});
}  // namespace

void LogReporter::Add(std::string_view _log) {
    if (!IsRecord || _log.empty()) return;
    // Adding "a" then "b" gives "a\nb", without a trailing newline.
    Log = Engine::Format("{0}{1}{2}", Log, Log.empty() ? "" : "\n", _log);
}

void LogReporter::Clear() {
    Log.clear();
}
