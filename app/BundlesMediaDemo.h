#pragma once
// The framework's media and developer tools in `tarn --bundles`: once the download is done the
// framework's audio manager plays its music and a chime from the pack's resources folder, a
// texture video player plays the packaged opening clip (read by URL) onto a texture the panel
// shows, the frame-time label sits at the top and a developer panel (volume sliders, a mute
// grid, a chime button, the video's time) is painted over the screen. Every play and every
// change made on the panel is printed.
#include <filesystem>
#include <functional>
#include <string>

namespace Tarn::App {

// Starts the media part in the active scene; it ends with the world.
void StartBundlesMedia(std::function<void(const std::string&)> print, const std::filesystem::path& content);

}  // namespace Tarn::App
