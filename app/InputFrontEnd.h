#pragma once
// The text front end of a scripted run: loads the first scene, makes the start-up calls the
// input needs, plays an input script and prints what the input layer let through.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Options.h"
#include "engine/math/Vector2.h"

namespace Engine {
class InputScript;
}

namespace Tarn::App {

// What a run prints of the input that reached the game and of the story it played (views,
// texts, choices, items, puzzles, flags, saves), one line each on standard output, kept for a
// script's `until`. Made before the start-up (it listens from the first frame); Watch once a frame.
class Transcript {
public:
    Transcript();
    ~Transcript();
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    void Print(const std::string& line);
    bool Printed(std::string_view text) const;
    // After each frame: what changed in it.
    void Watch();
    // The gestures still open printed; the log no longer followed.
    void Finish();
    // The script's camera-mode commands (`snap`, `dial`) and camera mode's news.
    void AttachPhotography(Engine::InputScript& script);
    // The active view, its camera, where the story stands, and the summary.
    void PrintEnd();
    // Where the save leaves the story, what is unlocked and the photos kept (app/SummaryPrinter).
    void PrintSummary();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// Boots the platform on options.content and plays options.script at options.frameTime per
// frame. Prints to standard output (logs to standard error); returns the process exit code (0
// when the script ran to its end).
int RunInputScript(const Options& options);
// The same, with `atShot` called at each `shot` line of the script with its name, while the world
// stands as the line finds it (a benchmark measures the frames of those moments).
int RunInputScriptThen(const Options& options, const std::function<void(std::string_view shot)>& atShot);

// The screen point where the object at "Scene/Object/Path" is seen by the camera of the highest
// depth whose culling mask has its layer; none when it is not seen.
std::optional<Engine::Vector2> LocateOnScreen(std::string_view path);

}  // namespace Tarn::App
