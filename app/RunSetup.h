#pragma once
// What every front end does before its run: checks the content pack, sends the log to stderr,
// mounts the pack and loads the start-up settings.
#include <filesystem>
#include <optional>

#include "app/Options.h"
#include "engine/input/InputScript.h"

namespace Tarn::App {

// True when the pack is mounted and its settings loaded (and the --language and
// --voice-language of SetUpPlatform stored as the player's choice); otherwise the reason is
// printed.
bool PrepareRun(const std::filesystem::path& content);

// The --script of a front end that plays one beside its run: empty without --script; false, with
// the reason printed, when the script cannot be read (the front end then exits with code 2).
bool LoadRunScript(const Options& options, std::optional<Engine::InputScript>& script);

// The application facts every front end shares: the persistent data folder (--data, else a fresh
// temporary folder removed when the process ends), the debug-build flag (--release), the
// language choice PrepareRun stores and the desktop's store platform (achievements kept in the
// data folder). False,
// with the reason printed, when the folder cannot be made.
bool SetUpPlatform(const Options& options);

// With --exit-at-frame N: the process ends with exit code 3 in the middle of its Nth frame from
// now (after the update, before the render), flushing and closing nothing, as a crash would.
void ExitAtFrame(const Options& options);

// With --frames N: the run ends after its Nth frame from now (before its first one for 0). The
// limit asks the application to quit, so every front end's loop ends there as it does when a
// window closes or the game quits, with its usual last lines and exit code 0. Nothing without
// --frames.
class FrameLimit {
public:
    explicit FrameLimit(const Options& options);
    ~FrameLimit();
    FrameLimit(const FrameLimit&) = delete;
    FrameLimit& operator=(const FrameLimit&) = delete;

private:
    int m_hook = -1;
    int m_frames = 0;
};

// With --audio-out: the mixer writes the run's sound to the WAV file until this goes (which
// completes the file). Ok() is false, with the reason printed, when the file cannot be made.
class AudioOutput {
public:
    explicit AudioOutput(const std::filesystem::path& file);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    bool Ok() const { return m_ok; }

private:
    bool m_ok = true;
    bool m_open = false;
};

}  // namespace Tarn::App
