#pragma once
// tarn --script played in this process on the demo pack, as a debug build saving into a test's
// data folder, with what it printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "app/InputFrontEnd.h"
#include "app/Options.h"
#include "app/PuzzleFrontEnd.h"
#include "app/RunSetup.h"
#include "engine/app/Application.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/prefs/FileBasedPrefs.h"
#include "engine/text/Base64.h"
#include "game/Common/DeviceCacher/DeviceRecordHelper.h"
#include "tests/TempFolder.h"

namespace TarnTest {

struct Ran {
    int rc = -1;
    std::string out;
    std::string err;
};

inline const std::string kDemoScripts = std::string(TARN_SOURCE_DIR) + "/content/demo/scripts/";

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::filesystem::path WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

// A front end run in this process with what it printed.
inline Ran Capture(const std::function<int(const Tarn::App::Options&)>& run,
                   const Tarn::App::Options& options) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = run(options);
    return {rc, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

// The flow record saved in the current data folder, as the JSON text it encodes; nothing without
// one.
inline std::optional<std::string> SavedFlowRecordText() {
    using Tarn::Common::DeviceRecordHelper;
    Engine::FileBasedPrefs prefs(DeviceRecordHelper::GetSettings(Tarn::Branchs::Branch::Production,
                                                                 Tarn::Common::BuildEnvironment::Develop));
    std::optional<std::string> text = prefs.GetString("Production_Develop_FlowData");
    if (!text) return std::nullopt;
    return Engine::Base64::Decode(*text);
}

// The flow record saved in `data`, parsed; nothing without one. A record that does not parse
// fails the test (a damaged save).
inline std::optional<nlohmann::json> SavedFlowRecord(const std::filesystem::path& data) {
    Engine::FileSystem::SetPersistentDataPath(data);
    std::optional<std::string> text = SavedFlowRecordText();
    if (!text) return std::nullopt;
    nlohmann::json record = nlohmann::json::parse(*text, nullptr, false);
    EXPECT_FALSE(record.is_discarded()) << *text;
    return record;
}

inline int RecordId(const nlohmann::json& record) {
    return record.value("/RecordId/Id"_json_pointer, 0);
}

// The last record a "[Save] record N" line of a transcript reported as kept; 0 for none.
inline int LastSavedRecord(const std::string& out) {
    int last = 0;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find("[Save] record ");
        if (at != std::string::npos && line.find("(not kept)") == std::string::npos)
            last = std::stoi(line.substr(at + 14));
    }
    return last;
}

inline Ran RunScriptAt(const std::filesystem::path& script, const TempFolder& data) {
    Tarn::App::Options options;
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.script = script;
    Engine::Application::SetIsDebugBuild(true);
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    return Capture(Tarn::App::RunInputScript, options);
}

// tarn with these options as the program runs them: the platform set up on `options.data`, then
// the script played.
inline Ran RunSetUpScript(const Tarn::App::Options& options) {
    if (!Tarn::App::SetUpPlatform(options)) {
        ADD_FAILURE() << "the platform was not set up on " << options.data;
        return {};
    }
    return Capture(Tarn::App::RunInputScript, options);
}

// A script of the demo pack by its file name ("shell.txt").
inline Ran RunDemoScript(const std::string& script, const TempFolder& data) {
    return RunScriptAt(kDemoScripts + script, data);
}

// A demo script played on the save step1.txt leaves, in a fresh world as a new process would
// have (the data folder stays).
inline Ran RunDemoScriptAfterStepOne(const std::string& script, const TempFolder& data) {
    const Ran first = RunDemoScript("step1.txt", data);
    if (first.rc != 0) {
        ADD_FAILURE() << "step1.txt did not play: " << first.err;
        return first;
    }
    Engine::World::Get().Reset();
    return RunDemoScript(script, data);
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
    return Capture(Tarn::App::RunPuzzle, options);
}

}  // namespace TarnTest
