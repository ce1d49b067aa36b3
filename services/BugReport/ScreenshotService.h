#pragma once
// Captures the screen to "test{0}.png" in the cache folder and uploads it; the file is deleted
// once uploaded or given up.
#include <optional>
#include <string>

#include "engine/async/Task.h"

namespace Tarn::BugReport::ScreenshotService {

// The picture's address, or nothing (logged).
Engine::Task<std::optional<std::string>> UploadScreenshotAsync();
Engine::Task<std::optional<std::string>> UploadFileAsync(std::string fileName, std::string bytes);

}  // namespace Tarn::BugReport::ScreenshotService
