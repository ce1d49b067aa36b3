#pragma once
// What every front end does before its run: checks the content pack, sends the log to stderr,
// mounts the pack and loads the start-up settings.
#include <filesystem>

namespace Tarn::App {

// True when the pack is mounted and its settings loaded; otherwise the reason is printed.
bool PrepareRun(const std::filesystem::path& content);

}  // namespace Tarn::App
