#pragma once
// What the benchmarks that play the demo's scripts share: a scratch data folder, the script cut
// at one of its shots, and the run's transcript sent to nowhere while it plays.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "app/Options.h"
#include "engine/app/Application.h"
#include "engine/files/FileSystem.h"
#include "engine/ui/Screen.h"

namespace TarnBench {

// A fresh folder under the temporary directory, removed with everything in it when it goes;
// empty when none could be made.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarn-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    explicit operator bool() const { return !m_path.empty(); }

private:
    std::filesystem::path m_path;
};

// chapter1.txt up to the line `shot NAME` (the whole script when it has no such line), written
// into the folder; returns the file written.
inline std::string ScriptUpTo(const std::string& shot, const std::filesystem::path& folder) {
    std::ifstream in(std::string(TARN_SOURCE_DIR) + "/content/demo/scripts/chapter1.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    const size_t at = text.find("\nshot " + shot + "\n");
    const std::filesystem::path file = folder / ("up-to-" + shot + ".txt");
    std::ofstream(file) << text.substr(0, at == std::string::npos ? text.size() : at + shot.size() + 7);
    return file.string();
}

// The demo chapter's run up to the shot, on the folder as its data folder, at the game's screen of
// 1920 x 1080 (a debug build, as the scripts expect).
inline Tarn::App::Options ChapterUpTo(const std::string& shot, const ScratchFolder& folder) {
    Tarn::App::Options options;
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.script = ScriptUpTo(shot, folder.path());
    Engine::Application::SetIsDebugBuild(true);
    Engine::FileSystem::SetPersistentDataPath(folder.path());
    Engine::Screen::SetResolution(1920, 1080);
    return options;
}

// Standard output (and standard error, when asked) sent to /dev/null while it lives: the run's
// transcript is not the benchmark's output.
class Silenced {
public:
    explicit Silenced(bool errorsToo = false) {
        std::fflush(stdout);
        std::fflush(stderr);
        m_out = dup(STDOUT_FILENO);
        if (errorsToo) m_err = dup(STDERR_FILENO);
        if (const int none = open("/dev/null", O_WRONLY); none >= 0) {
            dup2(none, STDOUT_FILENO);
            if (errorsToo) dup2(none, STDERR_FILENO);
            close(none);
        }
    }
    ~Silenced() {
        std::fflush(stdout);
        std::fflush(stderr);
        for (auto [kept, stream] : {std::pair{m_out, STDOUT_FILENO}, std::pair{m_err, STDERR_FILENO}})
            if (kept >= 0) {
                dup2(kept, stream);
                close(kept);
            }
    }
    Silenced(const Silenced&) = delete;
    Silenced& operator=(const Silenced&) = delete;

private:
    int m_out = -1, m_err = -1;
};

}  // namespace TarnBench
