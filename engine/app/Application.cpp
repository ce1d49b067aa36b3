/*
 * Keeps the application's facts in one process-wide record that the static getters and setters
 * read and write. Nothing here acts on a change: quitting and opening a link are only noted for
 * other code to pick up. A world reset puts the whole record back to its defaults, including the
 * quit request and the list of links.
 */
#include "engine/app/Application.h"

#include "engine/loop/WorldReset.h"

namespace Engine {
namespace {
struct AppState {
    std::string identifier = "com.tarn.game";
    std::string version = "1.0.0";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool debugBuild = true;
    std::string systemLanguage = "English";
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> openedUrls;
    bool editor = false;
    bool playing = true;
    bool quit = false;
    int exitCode = 0;
    int targetFrameRate = 60;
};
AppState& A() {
    static AppState state;
    // The reset hook is registered once, on the first call. It assigns over the same object, so
    // references handed out by the getters stay valid but then show the default values.
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { state = AppState(); });
    return state;
}
}  // namespace

const std::string& Application::identifier() {
    return A().identifier;
}
void Application::SetIdentifier(std::string_view identifier) {
    A().identifier = std::string(identifier);
}
const std::string& Application::version() {
    return A().version;
}
void Application::SetVersion(std::string_view version) {
    A().version = std::string(version);
}
int Application::targetFrameRate() {
    return A().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    // Zero and negative rates are stored as 60, so the getter's result is above zero: -1 gives 60,
    // 30 gives 30.
    A().targetFrameRate = fps > 0 ? fps : 60;
}
RuntimePlatform Application::platform() {
    return A().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    A().platform = platform;
}
bool Application::isEditor() {
    return A().editor;
}
void Application::SetIsEditor(bool editor) {
    A().editor = editor;
}
bool Application::isPlaying() {
    return A().playing;
}
void Application::SetIsPlaying(bool playing) {
    A().playing = playing;
}

bool Application::isDebugBuild() {
    return A().debugBuild;
}
void Application::SetIsDebugBuild(bool debug) {
    A().debugBuild = debug;
}
const std::string& Application::systemLanguage() {
    return A().systemLanguage;
}
void Application::SetSystemLanguage(std::string_view language) {
    A().systemLanguage = std::string(language);
}
NetworkReachability Application::internetReachability() {
    return A().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    A().reachability = reachability;
}
void Application::OpenURL(std::string_view url) {
    A().openedUrls.emplace_back(url);
}
const std::vector<std::string>& Application::openedUrls() {
    return A().openedUrls;
}

// Returns to the caller as usual. A later call replaces the exit code, so Quit(2) followed by
// Quit() leaves 0.
void Application::Quit(int exitCode) {
    A().quit = true;
    A().exitCode = exitCode;
}
bool Application::quitRequested() {
    return A().quit;
}
int Application::exitCode() {
    return A().exitCode;
}

}  // namespace Engine
