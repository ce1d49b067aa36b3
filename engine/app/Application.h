#pragma once
// Facts about the running application, settable by the front end and by tests.
#include <string>
#include <string_view>

#include "engine/app/RuntimePlatform.h"

namespace Engine {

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
};

}  // namespace Engine
