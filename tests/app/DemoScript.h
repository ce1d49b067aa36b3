#pragma once
// tarn --script played in this process on the demo pack, as a debug build saving into a test's
// data folder, with what it printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/InputFrontEnd.h"
#include "app/Options.h"
#include "app/PuzzleFrontEnd.h"
#include "engine/app/Application.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "tests/TempFolder.h"

namespace TarnTest {

struct Ran {
    int rc;
    std::string out;
    std::string err;
};

inline const std::string kDemoScripts = std::string(TARN_SOURCE_DIR) + "/content/demo/scripts/";

inline Ran RunScriptAt(const std::filesystem::path& script, const TempFolder& data) {
    Tarn::App::Options options;
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.script = script;
    Engine::Application::SetIsDebugBuild(true);
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = Tarn::App::RunInputScript(options);
    return {rc, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

// A script of the demo pack by its file name ("shell.txt").
inline Ran RunDemoScript(const std::string& script, const TempFolder& data) {
    return RunScriptAt(kDemoScripts + script, data);
}

// `tarn --puzzle KEY [--item-bar] --script puzzles/SCRIPT` on the demo pack in a fresh world, with
// the test's data folder.
inline Ran RunPuzzleScript(const std::string& puzzle, const std::string& script, const TempFolder& data,
                           bool itemBar = false) {
    Engine::World::Get().Reset();  // each run boots afresh
    Tarn::App::Options options;
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.puzzle = puzzle;
    options.itemBar = itemBar;
    options.script = kDemoScripts + "puzzles/" + script;
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = Tarn::App::RunPuzzle(options);
    return {rc, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

}  // namespace TarnTest
