// The demo's first step played from a copy of the pack with a content author's slips in it: each
// is reported (at load and where it is met) and the chapter goes on instead of stopping.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/InputFrontEnd.h"
#include "app/Options.h"
#include "engine/app/Application.h"
#include "engine/files/FileSystem.h"
#include "tests/TempFolder.h"
#include "tests/app/DemoScript.h"
#include "tests/app/ExpectInOrder.h"

namespace {

const std::filesystem::path kDemo = std::filesystem::path(TARN_SOURCE_DIR) / "content/demo";

void SetField(const std::filesystem::path& pack, const std::string& table, const std::string& pointer,
              const std::string& value) {
    const std::filesystem::path file = pack / "settings/Branchs/Production" / (table + ".json");
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(std::ifstream(file));
    json.at(nlohmann::ordered_json::json_pointer(pointer)) = value;
    std::ofstream(file) << json.dump(2);
}

// The first step's script up to the drawer's key, then the walk's end awaited under `walkEnd`.
std::string StepOneTo(const std::string& walkEnd) {
    std::string script = TarnTest::ReadText(kDemo / "scripts/step1.txt");
    const std::string cut = "until \"Closeup exit CloseUp/Ch1/Desk\" 3";
    const size_t at = script.find(cut);
    EXPECT_NE(at, std::string::npos);
    return script.substr(0, at) + "until \"" + walkEnd + "\" 10\nwait 1\n";
}

TEST(ContentErrorRunTest, AMistypedPointAndPanoramaAreReportedAndTheStepGoesOn) {
    TarnTest::TempFolder pack;
    TarnTest::TempFolder data;
    std::filesystem::copy(kDemo, pack.Path(), std::filesystem::copy_options::recursive);
    // The intro's first line names the letter with a letter missing; step 2 walks to the "Stduy".
    SetField(pack.Path(), "TalkSetting", "/Groups/0/Infos/0/Steps/0/NPKey", "NPO/Ch1/Leter");
    SetField(pack.Path(), "GameFlowSetting", "/Infos/2/Actions/0/Value", "Panorama/Ch1/Stduy");
    const std::filesystem::path script = pack.Path() / "scripts/walk.txt";
    std::ofstream(script) << StepOneTo("[Flow] Panorama_End End Panorama/Ch1/Stduy");

    Tarn::App::Options options;
    options.content = pack.Path().string();
    options.script = script;
    Engine::Application::SetIsDebugBuild(true);
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    const auto [rc, out, err] = TarnTest::Capture(Tarn::App::RunInputScript, options);

    EXPECT_EQ(0, rc) << err;
    ExpectInOrder(err, {
                           "[ContentCheck] flow node 10201 action 1 (Panorama): unknown panorama "
                           "'Panorama/Ch1/Stduy'",
                           "[ContentCheck] talk Talk/Ch1/Intro step 1: unknown point 'NPO/Ch1/Leter'",
                           "[NPManager] No point row has the key 'NPO/Ch1/Leter'",
                           "[Main] Panorama switch to 'Panorama/Ch1/Stduy' failed",
                       });
    ExpectInOrder(out, {
                           "[Flow] Talk End Talk/Ch1/Intro",
                           "[Save] record 10201",
                           "[Flow] Panorama_Enter_NormalFade Start Panorama/Ch1/Stduy",
                           "[Flow] Panorama_End End Panorama/Ch1/Stduy",
                           "  10201：#02 Puzzle－Puzzle/Ch1/Lock",
                           "Script done",
                           "State: panorama Panorama/Ch1/Hall",
                       });
}

}  // namespace
