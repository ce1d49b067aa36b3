#pragma once
// Scripted input: a timeline of commands played into Engine::Input and the gyroscope at frame
// boundaries. The runner calls Step() before each frame and ticks the world unless the script
// is Done() after it:
//
//   while (true) { script.Step(); if (script.Done()) break; world.Tick(script.frameTime); }
// Everything is counted in frames of the given frame time, so
// a script replays the same way every time. The command format is in content/FORMAT.md:
//
//   wait S                  nothing for S seconds
//   frames N                nothing for N frames
//   tap X Y                 finger 0 down at (X, Y), up the next frame
//   tap @Scene/Object/Path  the same at the screen point where the object is seen (Locate)
//   drag X1 Y1 X2 Y2 S      finger 0 down, moved in equal steps over S seconds, then up
//   pinch X Y D1 D2 S       fingers 0 and 1 either side of (X, Y), D1 apart to D2 apart over S
//   tilt RX RY S            gyroscope rate (RX, RY, 0) rad/s for S seconds, then still
//   until TEXT S            wait until Printed(TEXT) holds; the run fails after S seconds
//   key NAME                a key down, up the next frame (names: escape or back, space, a...)
//   button NAME             a gamepad button down, up the next frame (buttonSouth, start...)
//   stick left|right X Y S  a gamepad stick held at (X, Y) for S seconds, then let go
//   dpad X Y                the d-pad pressed toward (X, Y), let go the next frame
//   mouse X Y               the mouse pointer moved to (X, Y)
//   click X Y               the left mouse button down at (X, Y), up the next frame
//   snap                    the front end takes a photograph (Snap), in one frame
//   dial NAME INDEX         the front end settles a dial on an item (Dial), in one frame
//   gui press LABEL         the debug GUI's next pass presses its first button with the label
//   gui type TEXT           the debug GUI's next pass types the text into its first text field
//   gui slide NAME VALUE    the debug GUI's next pass moves its first slider named NAME to VALUE
//   gui pick NAME INDEX     the debug GUI's next pass chooses cell INDEX of its grid named NAME
//   console NAME [VALUE]    sets a debug console option (runs an action); alone, logs its value
//   shot NAME               the front end keeps this moment's frame as NAME (Shot), in no frame
// The gamepad lines connect a gamepad on their first use.
//
// Screen pixels, origin at the bottom left. '#' starts a comment; blank lines are skipped.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {

class InputScript {
public:
    struct Command {
        std::string verb;
        std::vector<float> numbers;
        std::string text;   // the object path of `tap @...`, the text of `until`, a console option
        std::string value;  // the value given to a console option
        int line = 0;
    };

    // Null with `error` set ("line N: ...") for a malformed script.
    static std::optional<InputScript> Parse(std::string_view text, std::string* error = nullptr);
    static std::optional<InputScript> Load(const std::string& path, std::string* error = nullptr);

    float frameTime = 1.0f / 60.0f;
    // Where the object at a path ("Scene/Object/Path") is seen on the screen; none when it is
    // not. Without it every `tap @` fails.
    std::function<std::optional<Vector2>(std::string_view path)> Locate;
    // Whether the front end has printed a line containing the text. Without it every `until`
    // fails at its time-out.
    std::function<bool(std::string_view text)> Printed;
    // The front end's camera: take a photograph; settle the named dial on item `index` (false
    // when there is no such dial or item). Without them `snap` and `dial` fail.
    std::function<void()> Snap;
    std::function<bool(std::string_view dial, int index)> Dial;
    // The front end keeps the frame as it stands under the name (letters, digits, '_' and '-').
    // Without it `shot` does nothing.
    std::function<void(std::string_view name)> Shot;
    // Told of each tap as its finger goes down: the point, the object path of `tap @` (empty for
    // a point) and the script line.
    std::function<void(Vector2 point, std::string_view target, int line)> Tapped;

    // Applies this frame's input; nothing once the script is done or has failed.
    void Step();
    bool Done() const { return m_index >= m_commands.size() || Failed(); }
    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }
    const std::vector<Command>& Commands() const { return m_commands; }
    // Frames stepped so far.
    int FrameCount() const { return m_frames; }

private:
    int Frames(float seconds) const;
    // Runs frame `m_frame` of the current command; false when it takes no frame (done at once).
    bool RunFrame(const Command& c);
    void Fail(const Command& c, const std::string& why);

    std::vector<Command> m_commands;
    size_t m_index = 0;
    int m_frame = 0;
    int m_frames = 0;
    std::string m_error;
};

}  // namespace Engine
