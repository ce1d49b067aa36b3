/*
 * Turns the command line into an Options value or a one-line error, and supplies the usage text,
 * the frame step and the default content folder. ParseOptions walks the arguments once, checking
 * values as it meets them, and tests options against one another only after the walk, so those
 * tests do not depend on the order given. FindDefaultContentPack takes an executable's path, such
 * as ExecutablePath returns, and tries the folders of DefaultContentCandidates in turn. Nothing
 * here prints or ends the process; callers get values, strings and paths back.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/app/Application.h"

namespace Tarn::App {

namespace {

// Whole-string numbers only: "12x", "", "-3", " 4" and "nan" are usage faults, not zero.
std::optional<int> ParseCount(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Each test catches its own case: a number too large for int sets ec, "12x" leaves ptr at the
    // x, and "-3" parses well and falls to the sign test. Zero passes, so callers that need at
    // least 1 check for it themselves.
    if (ec != std::errc() || ptr != end || value < 0) return std::nullopt;
    return value;
}

std::optional<float> ParseSeconds(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    // The fixed format takes "1.5" but stops at the e of "1e3", which the ptr test then refuses.
    // It still reads "inf" and "nan", hence the isfinite test.
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0.0f) return std::nullopt;
    return value;
}

}  // namespace

// Stops at the first fault, with error set and no Options returned; on success error is left
// untouched. A repeated option overwrites its earlier value, except --passed and --current, which
// collect their keys in the order given.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    // Remember that the option was given, which the stored number cannot tell: --seconds 1 and
    // --every 1 name the same values as the defaults in the usage text.
    bool sawSeconds = false, sawEvery = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option with a checked value must stand both in this list and in the chain of branches
        // below. Missing here, it is reported as unknown; missing there, it falls into the last
        // branch and is read as --fps.
        const bool takesValue = a == "--content" || a == "--variant" || a == "--frames" || a == "--seconds" ||
                                a == "--fps" || a == "--script" || a == "--snapshot" || a == "--play" ||
                                a == "--puzzle" || a == "--screenshot" || a == "--passed" ||
                                a == "--current" || a == "--frames-dir" || a == "--every" ||
                                a == "--exit-at-frame" || a == "--audio-out";
        // Help does not end the walk, so a bad option after it still makes the whole parse fail.
        if (a == "--help" || a == "-h") {
            o.help = true;
            continue;
        }
        if (a == "--release") {
            o.release = true;
            continue;
        }
        if (a == "--credits") {
            o.credits = true;
            continue;
        }
        if (a == "--item-bar") {
            o.itemBar = true;
            continue;
        }
        // Handled apart from the value options below so that a missing key and an empty one get
        // the same message. Any other text is accepted as a key here.
        if (a == "--language" || a == "--voice-language") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "tarn: " + a + " needs a language key";
                return std::nullopt;
            }
            (a == "--language" ? o.language : o.voiceLanguage) = args[++i];
            continue;
        }
        if (a == "--data") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "tarn: --data needs a folder";
                return std::nullopt;
            }
            o.data = args[++i];
            continue;
        }
        if (a == "--motion") {
            o.motion = true;
            continue;
        }
        // Both options set the one field, so the later of the two on the line wins.
        if (a == "--window" || a == "--headless") {
            o.window = a == "--window";
            continue;
        }
        if (a == "--panorama") {
            // The key is optional: the next argument is one unless it is another option.
            const bool hasKey = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
            // The index moves on only when a key was taken; otherwise the next option would be
            // skipped. An option given without a key stores an empty string.
            o.panorama = hasKey ? args[++i] : std::string();
            continue;
        }
        if (a == "--bundles") {
            // The same optional value as for --panorama: only two leading dashes mark the next
            // argument as an option.
            const bool hasUrl = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
            o.bundles = hasUrl ? args[++i] : std::string();
            continue;
        }
        if (!takesValue) {
            error = "tarn: unknown option " + a;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = "tarn: " + a + " needs a value";
            return std::nullopt;
        }
        // The value is taken as it comes, dashes included, so "--frames -3" reaches ParseCount and
        // gets the message about frames. The reference a stays on the option's own element after i
        // moves on, so a message can name both.
        const std::string& v = args[++i];
        // Sets the error and hands back the empty result in one step: "--fps 0" gives "tarn: --fps
        // needs a whole number of frames per second (1 or more), not '0'".
        auto bad = [&](const char* what) {
            error = "tarn: " + a + " needs " + what + ", not '" + v + "'";
            return std::nullopt;
        };
        if (a == "--content") {
            if (v.empty()) return bad("a folder");
            o.content = v;
        } else if (a == "--variant") {
            if (v.empty()) return bad("a variant name");
            o.variant = v;
        } else if (a == "--script") {
            if (v.empty()) return bad("a script file");
            o.script = v;
        } else if (a == "--audio-out") {
            if (v.empty()) return bad("a WAV file");
            o.audioOut = v;
        } else if (a == "--snapshot") {
            if (v.empty()) return bad("a PNG file");
            o.snapshot = v;
        } else if (a == "--screenshot") {
            if (v.empty()) return bad("a PNG file");
            o.screenshot = v;
        } else if (a == "--frames-dir") {
            if (v.empty()) return bad("a folder");
            o.framesDir = v;
        } else if (a == "--every") {
            auto n = ParseCount(v);
            if (!n || *n == 0) return bad("a whole number of frames (1 or more)");
            o.every = *n;
            sawEvery = true;
        } else if (a == "--exit-at-frame") {
            auto n = ParseCount(v);
            if (!n || *n == 0) return bad("a frame number (1 or more)");
            o.exitAtFrame = *n;
        } else if (a == "--passed") {
            // Only the prefix is checked; whether the pack has such a key is not known at this
            // point.
            if (v.rfind("Talk/", 0) != 0) return bad("a Talk/ key");
            o.passed.push_back(v);
        } else if (a == "--current") {
            if (v.rfind("Puzzle/", 0) != 0) return bad("a Puzzle/ key");
            o.current.push_back(v);
        } else if (a == "--puzzle") {
            if (v.rfind("Puzzle/", 0) != 0) return bad("a Puzzle/ key");
            o.puzzle = v;
        } else if (a == "--play") {
            if (v.empty()) return bad("a talk, transfer or cinema key");
            o.play = v;
        } else if (a == "--frames") {
            auto n = ParseCount(v);
            if (!n) return bad("a whole number of frames (0 or more)");
            o.frames = *n;
        } else if (a == "--seconds") {
            auto s = ParseSeconds(v);
            if (!s) return bad("a number of seconds (0 or more)");
            o.seconds = *s;
            sawSeconds = true;
        } else {
            // The branch for --fps, the one name of the list not tested above. Zero is refused
            // before the division; 50 gives a frame time of 0.02 seconds.
            auto fps = ParseCount(v);
            if (!fps || *fps == 0) return bad("a whole number of frames per second (1 or more)");
            o.frameTime = 1.0f / static_cast<float>(*fps);
        }
    }
    // Both options set the length of the run, so only one may be given.
    if (o.frames && sawSeconds) {
        error = "tarn: give --frames or --seconds, not both";
        return std::nullopt;
    }
    if (sawEvery && o.framesDir.empty()) {
        error = "tarn: --every needs --frames-dir";
        return std::nullopt;
    }
    if (o.exitAtFrame && o.release) {
        error = "tarn: --exit-at-frame is for debug builds, not with --release";
        return std::nullopt;
    }
    // Like the two checks before it, this waits for the whole line, so --snapshot may stand ahead
    // of --script.
    if (!o.snapshot.empty() && o.script.empty()) {
        error = "tarn: --snapshot needs --script";
        return std::nullopt;
    }
    return o;
}

// A frame time set by --fps wins. Zero or less counts as not set, and the step then follows the
// application's target frame rate as it is at the call: a rate of 30 gives about 0.033 seconds.
float FrameStep(const Options& options) {
    return options.frameTime > 0 ? options.frameTime
                                 : 1.0f / static_cast<float>(Engine::Application::targetFrameRate());
}

// The text is kept by hand beside the parser: a new option, default or accepted range has to be
// changed in both places.
std::string UsageText() {
    return "usage: tarn [OPTION...]\n"
           "Starts the game as a player does: the publisher's splash, the start-up, the home screen. On a\n"
           "desktop it opens a window; with --headless, or --script without --window, it runs without\n"
           "one. Every run, the debug entry points too, boots through the same start-up.\n"
           "\n"
           "Play:\n"
           "  --content DIR  content pack to run (default: the demo pack of this build or install)\n"
           "  --data DIR     folder for saves and photos (default: a fresh temporary folder)\n"
           "  --language KEY the text language, stored as the player's choice (English, Japanese,\n"
           "                 ChineseTraditional, ChineseSimplified in the demo)\n"
           "  --voice-language KEY the voice language, stored the same way\n"
           "  --release      run as a release build (logo, home menu and saving always on)\n"
           "  --window       play in a window (the default on a desktop); mouse, keyboard and gamepad\n"
           "  --headless     run without a window (so with --script, unless --window is given)\n"
           "  --script FILE  play an input script from the home screen and print the input that passed\n"
           "  --motion       with --script: gyroscope motion on for the run\n"
           "  --frames N     end the run (any kind) after N frames\n"
           "  --seconds S    run S seconds of game time, then quit (default 1)\n"
           "  --fps N        frames per second of the simulated clock (default 60; a window runs at the\n"
           "                 game settings' target frame rate)\n"
           "\n"
           "Debug entry points (each starts at home, then goes to its scene; a --script plays beside it):\n"
           "  --panorama [KEY] a flow jump to the node that first enters the panorama (default: the\n"
           "                 chapter's first node); the flow plays the node, and the run prints the\n"
           "                 switch, actions, close-ups, views and back stack, --seconds from arrival\n"
           "  --passed KEY   with --panorama: a flow jump to the node after the talk's (repeatable;\n"
           "                 the last one counts)\n"
           "  --current KEY  with --panorama: a flow jump to the node holding the puzzle (repeatable;\n"
           "                 the last one counts, before any --passed)\n"
           "  --puzzle KEY   play one puzzle of the pack on its own in the puzzle test flow\n"
           "  --item-bar     with --puzzle: the backpack bar is ready and shows once an item is gained\n"
           "  --play KEY     play a Talk/, Transfer/ or Cinema/ key from the flow node that holds it and\n"
           "                 print what it shows and plays\n"
           "  --credits      jump the flow to its last node, where the story ends, and print the\n"
           "                 credits, then the way home\n"
           "  --bundles [URL] download the demo bundle version (the packaged folder, or a server's\n"
           "                 version folder such as http://127.0.0.1:8000/demo/) into the data folder,\n"
           "                 then open it and load from it; with --script, space (again), v (the other\n"
           "                 variant), l (the text language) and u (close every bundle)\n"
           "  --variant NAME with --bundles: the variant to prepare (default en)\n"
           "  --exit-at-frame N end the process at once in the middle of frame N, as a crash would\n"
           "                 (debug builds; for tests of what a sudden end leaves in --data)\n"
           "\n"
           "Output:\n"
           "  --screenshot PNG write the last presented frame as a PNG file after the run (exit\n"
           "                 code 1 when it cannot be written)\n"
           "  --snapshot PNG with --script: write the active view's last frame as a PNG file\n"
           "  --frames-dir DIR write the run's frames as DIR/frame_NNNNNN.png (numbered by frame)\n"
           "  --every N      with --frames-dir: every Nth frame, the first included (default 1)\n"
           "  --audio-out WAV write the run's sound mix to a stereo WAV file (a window plays it instead)\n"
           "  --help, -h     this text\n";
}

// Ordered from nearest to farthest: beside the executable, then the share folder next to the
// executable's own, then the source tree fixed at compile time. For /opt/t/bin/tarn the first two
// are /opt/t/bin/content/demo and /opt/t/share/tarn/content/demo.
std::vector<std::filesystem::path> DefaultContentCandidates(const std::filesystem::path& executable) {
    const std::filesystem::path dir = executable.parent_path();
    return {
        dir / "content" / "demo",
        dir.parent_path() / "share" / "tarn" / "content" / "demo",
        std::filesystem::path(TARN_SOURCE_DIR) / "content" / "demo",
    };
}

std::filesystem::path FindDefaultContentPack(const std::filesystem::path& executable) {
    auto candidates = DefaultContentCandidates(executable);
    for (const auto& c : candidates) {
        std::error_code ec;
        // With the error code passed, a folder that cannot be examined counts as absent and the
        // search goes on instead of throwing.
        if (std::filesystem::is_directory(c, ec)) return c;
    }
    // When no candidate exists the last one is returned all the same, so a caller cannot take the
    // result as proof that the folder is there.
    return candidates.back();
}

std::filesystem::path ExecutablePath(const char* argv0) {
    std::error_code ec;
    // On Linux this link names the running binary whatever argv[0] says. Where it cannot be read,
    // ec is set and the fallback below applies.
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self;
    // A relative argv0 is resolved against the current folder, so the answer depends on calling
    // this before that folder changes. A null argv0 is replaced by a plain name.
    return std::filesystem::absolute(argv0 ? argv0 : "tarn", ec);
}

}  // namespace Tarn::App
