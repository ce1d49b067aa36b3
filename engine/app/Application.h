#pragma once
// Facts about the running application, settable by the front end and by tests.
#include <string>
#include <string_view>

namespace Engine {

class Application {
public:
    // The package name the game runs under.
    static const std::string& identifier();
    static void SetIdentifier(std::string_view identifier);

    // Whether we run inside an authoring editor (never, on this platform, unless a test says so).
    static bool isEditor();
    static void SetIsEditor(bool editor);

    // Whether the game loop is running (true unless a test says otherwise).
    static bool isPlaying();
    static void SetIsPlaying(bool playing);
};

}  // namespace Engine
