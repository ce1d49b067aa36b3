#pragma once
// What `tarn` is asked to do on its command line, parsed apart from the run so that every front end
// (the headless run, the text front end) reads the same options.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tarn::App {

struct Options {
    // Content pack folder; empty until parsed, then the one given or the default pack.
    std::filesystem::path content;
    // Frames to run; unset means run `seconds` of game time instead.
    std::optional<int> frames;
    float seconds = 1.0f;
    // Game time of one frame; non-positive: one frame at the application's target frame rate
    // (the game's settings), as a window run has it.
    float frameTime = 1.0f / 60.0f;
    bool help = false;
    // `--data DIR`: the persistent data folder (saves); empty means a fresh temporary folder.
    std::filesystem::path data;
    // `--release`: run as a release build (the debugger switches for logo, menu and saving are
    // forced on); otherwise tarn is a debug build.
    bool release = false;
    // `--credits`: after the start-up, a flow jump to the last node, where the flow ends the story,
    // and the credits printed (the skip question asked and cancelled with back on the way).
    bool credits = false;
    // An input script to play from the home screen (the text front end of app/InputFrontEnd).
    std::filesystem::path script;
    // With a script: gyroscope motion on for the run, whatever the stored switch says.
    bool motion = false;
    // `--audio-out FILE.wav`: the run's mix written as a stereo WAV file; empty for none.
    std::filesystem::path audioOut;
    // With a script: where the active view's last frame is written as a PNG; empty for none.
    std::filesystem::path snapshot;
    // A talk, transfer or cinema key to play from the flow node that holds it (app/PlayFrontEnd);
    // a script given with it plays beside it from the key's start.
    std::string play;
    // `--panorama [KEY]`: the panorama to switch to and show (app/PanoramaFrontEnd); an empty key
    // means the chapter's first panorama.
    std::optional<std::string> panorama;
    // `--puzzle KEY`: the puzzle to play on its own in the PuzzleTest scene (app/PuzzleFrontEnd);
    // a script given with it plays beside it.
    std::string puzzle;
    // `--item-bar`: with --puzzle, the backpack bar is ready as the flow's start leaves it and
    // shows once an item is gained, so items picked up in the puzzle can be used from it.
    bool itemBar = false;
    // `--bundles [URL]`: the bundle download run (app/BundlesFrontEnd); an empty URL means the
    // packaged folder, otherwise the server's version folder ("http://127.0.0.1:8000/demo/").
    std::optional<std::string> bundles;
    // `--variant NAME`: the bundle variant a bundles run prepares for (default "en").
    std::string variant = "en";
    // `--passed KEY` / `--current KEY` (repeatable): with --panorama, the flow position to start
    // at, reached by the debug console's flow jump: the node holding the last --current puzzle,
    // else the node after the one holding the last --passed talk.
    std::vector<std::string> passed;
    std::vector<std::string> current;
    // `--window` (true) or `--headless` (false); unset: a window when a display is there and no
    // script is given (app/WindowFrontEnd).
    std::optional<bool> window;
    // `--screenshot FILE`: the presented frame written as a PNG after the run; empty for none.
    std::filesystem::path screenshot;
    // `--frames-dir DIR --every N`: every Nth frame of the run (the first one included) written
    // as DIR/frame_NNNNNN.png, numbered by the frame; empty for none.
    std::filesystem::path framesDir;
    int every = 1;
    // `--exit-at-frame N` (debug builds only): the process ends at once in the middle of frame N
    // (after its update, before its render), as a crash or a killed app would, with nothing
    // flushed or shut down. For tests of what a sudden end leaves on disk.
    std::optional<int> exitAtFrame;
    // `--language KEY` / `--voice-language KEY`: the text and voice language stored as the
    // player's choice before the run starts (as the language pickers store it); empty: unchanged.
    std::string language;
    std::string voiceLanguage;
};

// Parses the arguments after the program name. On a usage fault returns nothing and sets `error` to
// one line naming the option. `content` stays empty when not given.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

std::string UsageText();

// The frame time a run ticks (see Options::frameTime).
float FrameStep(const Options& options);

// Where the demo pack is looked for when no --content is given, best first: next to the executable
// (a build folder or a copied bundle), the install's share folder, the source tree it was built from.
std::vector<std::filesystem::path> DefaultContentCandidates(const std::filesystem::path& executable);

// The first candidate that exists, or the last one (so the error names a real place) when none does.
std::filesystem::path FindDefaultContentPack(const std::filesystem::path& executable);

// This process's executable file; falls back to argv[0] where the system does not say.
std::filesystem::path ExecutablePath(const char* argv0);

}  // namespace Tarn::App
