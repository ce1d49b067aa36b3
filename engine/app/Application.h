#pragma once
// Facts about the running application, settable by the front end and by tests.
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/RuntimePlatform.h"

namespace Engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

class Application {
public:
    // The package name the game runs under.
    static const std::string& identifier();
    static void SetIdentifier(std::string_view identifier);

    // The application's version string ("1.2.0").
    static const std::string& version();
    static void SetVersion(std::string_view version);

    // The platform this build runs on (LinuxPlayer unless a test says otherwise).
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);

    // Whether we run inside an authoring editor (never, on this platform, unless a test says so).
    static bool isEditor();
    static void SetIsEditor(bool editor);

    // Whether the game loop is running (true unless a test says otherwise).
    static bool isPlaying();
    static void SetIsPlaying(bool playing);

    // Frames per second the frame loop aims at where it runs in real time (the window); the
    // game's settings set it. Non-positive values keep the platform's 60.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Asks the application to quit. Recorded: the front end ends its loop when it sees it.
    static void Quit(int exitCode = 0);
    static bool quitRequested();
    static int exitCode();

    // A debug (development) build; tarn runs as one unless told it is a release.
    static bool isDebugBuild();
    static void SetIsDebugBuild(bool debug);

    // The device's language by its English name ("English", "Japanese", "ChineseTraditional").
    static const std::string& systemLanguage();
    static void SetSystemLanguage(std::string_view language);

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Opens an external link. Only recorded: a link is never handed to a shell or a browser here,
    // so text from content or the network cannot run anything.
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& openedUrls();
};

}  // namespace Engine
