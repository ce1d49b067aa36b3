/*
 * Plays the end of chapter 1 from a prepared save and checks both the transcript and what is left
 * on disk. The save is written first, through the game's own device cache, into a temporary data
 * folder; the scripted run then continues from it in the same process. Afterwards the flow record,
 * the passed chapters and the photo index are read back through the save's settings, and the photo
 * folder is inspected directly. The preparation also sets the data path and the debug flag that
 * the run relies on, so it has to come before the script.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/InputFrontEnd.h"
#include "app/Options.h"
#include "engine/app/Application.h"
#include "engine/files/FileSystem.h"
#include "engine/prefs/FileBasedPrefs.h"
#include "engine/text/Base64.h"
#include "game/Common/Datas/FlowData.h"
#include "game/Common/Datas/GameData.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Common/DeviceCacher/DeviceRecordHelper.h"
#include "game/Photo/Photo.h"
#include "game/Photo/PhotoData.h"
#include "tests/TempFolder.h"
#include "tests/app/ExpectInOrder.h"

namespace {

using Tarn::Common::DeviceCacher;
using Tarn::Common::DeviceRecordHelper;

// Branch and environment together select the save. The same two values are used for writing and
// for reading back, and they are spelled out again in the preference key
// "Production_Develop_FlowData"; a change here needs the same change there.
constexpr auto kBranch = Tarn::Branchs::Branch::Production;
constexpr auto kEnvironment = Tarn::Common::BuildEnvironment::Develop;

// The outcome of one scripted run; RunScript fills the members by position.
struct Ran {
    int rc;
    std::string out;
    std::string err;
};

// A debug build's data folder holding a game saved at the photo step, written through the save
// store as the game writes it.
void SaveAtPhotoStep(const TarnTest::TempFolder& data) {
    Engine::Application::SetIsDebugBuild(true);
    // The data path has to be set before the cache is initialised, so that the save lands in the
    // test's folder.
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    DeviceCacher::Init(kBranch, kEnvironment, true);
    // The record id holds chapter, step and position in its digits: 10301 / 10000 gives chapter 1,
    // and 10301 / 100 % 100 gives step 3, the photo step. The home menu can therefore offer
    // Continue.
    DeviceCacher::SetFlowData(kBranch, std::make_shared<Tarn::Common::FlowData>(
                                           std::make_shared<Tarn::GameFlow::GameFlowId>(10301)));
    DeviceCacher::Reset();
}

// Sets no data folder of its own: the run uses the persistent path left by SaveAtPhotoStep, which
// must have been called before.
Ran RunScript(const std::string& script) {
    Tarn::App::Options options;
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.script = std::string(TARN_SOURCE_DIR) + "/content/demo/scripts/" + script;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = Tarn::App::RunInputScript(options);
    return {rc, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

// Reads the flow record from the preferences with a newly made prefs object instead of asking
// DeviceCacher, so the check does not lean on the cache. The stored text is Base64 and is decoded
// to JSON; a missing key gives nullopt, which compares unequal to any expected text.
std::optional<std::string> SavedFlowRecord() {
    Engine::FileBasedPrefs prefs(DeviceRecordHelper::GetSettings(kBranch, kEnvironment));
    std::optional<std::string> text = prefs.GetString("Production_Develop_FlowData");
    if (!text) return std::nullopt;
    return Engine::Base64::Decode(*text);
}

}  // namespace

// From the photo step: the camera icon, camera mode left by back and entered again, the window's
// photo judged, previewed and kept, the quest's end, the ending transfer and the change to
// chapter 2, saved before it: the lamp room opens with the lamp key from chapter 1's end.
// The save then holds the photo, the finished chapter and a record at chapter 2's start.
TEST(ChapterEndingTest, ThePhotoStepAndTheEndingLeadIntoChapterTwo) {
    TarnTest::TempFolder data;
    SaveAtPhotoStep(data);
    Ran r = RunScript("ending.txt");
    EXPECT_EQ(0, r.rc) << r.err;
    // Some lines appear twice on purpose. Camera mode is switched off once by back and once by the
    // ending transfer, and the photo counters are read before and after the shot, where easter
    // eggs go from 0 to 1 and landscapes stay at 0/3. Record 10401 marks the start of step 4, and
    // 20101 must be saved before the lamp room's panorama appears.
    ExpectInOrder(r.out, {
                             "[Home] Continue",
                             "Panorama Panorama/Ch1/Study",
                             "[Flow] Puzzle Start Puzzle/Ch1/CameraTutorial",
                             "[Flow] CameraIcon Start ",
                             "Camera icon shown",
                             "[Flow] OS_Lower Start OS/Ch1/Window_Look (from NPO/Ch1/Window)",
                             "Tap (1743, 932): UIManager/Lower/Ingame/Lower/CameraIcon/Icon",
                             "[View] Panorama -> Photography",
                             "Camera mode on (visit 1)",
                             "Photo counters landscapes 0/3, easter eggs 0",
                             "[View] Photography -> Panorama",
                             "Camera mode off",
                             "Camera mode on (visit 2)",
                             "[Flow] Puzzle End Puzzle/Ch1/CameraTutorial",
                             "[Flow] Puzzle Start Puzzle/Ch1/WindowPhoto",
                             "Optical ISO 200, shutter 1/200 s, f/16, 18 mm",
                             "Check NPO/Ch1/Window's Window : 3 / 3",
                             "Snap NP_Contains : NPO/Ch1/Window",
                             "Photo splash Splash_Show",
                             "Photo preview shown over the blur",
                             "[Flow] OS_Upper Start OS/Ch1/Window_Photo",
                             "Text Upper OS: Click. Let me see it.",
                             "Tap (640, 360): UIManager/Popups/Root/Preview/HidePanel",
                             "Photo stored Photo/Photo_Ch1_Window.png",
                             "Photo counters landscapes 0/3, easter eggs 1",
                             "[Flow] Puzzle End Puzzle/Ch1/WindowPhoto",
                             "[Flow] CameraIcon End ",
                             "[Save] record 10401",
                             "[Flow] Transfer Start Transfer/Ch1/Ending",
                             "Mask Lower: fading from",
                             "Camera icon hidden",
                             "Mask Lower: 1.00",
                             "Text Middle VoiceOver: And so the lamp burned on, one more night.",
                             "[View] Photography -> Panorama",
                             "Camera mode off",
                             "[Flow] Transfer End Transfer/Ch1/Ending",
                             "Item gained Item/Ch1/LampKey",
                             "[Save] record 20101",
                             "Item card Item/Ch1/LampKey",
                             "Panorama Panorama/Ch2/Lamp",
                             "[Flow] Transfer Start Transfer/Ch2/Arrival",
                             "[Flow] Transfer End Transfer/Ch2/Arrival",
                             "[Flow] Talk Start Talk/Ch2/Keeper",
                             "Item card gone",
                             "Item bar Show: Item/Ch1/LampKey",
                             "Script done",
                         });
    // Back is pressed while camera mode is on, and there it must leave the mode without opening
    // the pause menu.
    EXPECT_EQ(r.out.find("[IngameMenu] open"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("[CommonUI] GameOver"), std::string::npos) << "the story goes on in chapter 2";
    ExpectNoErrorOrWarning(r.err);

    // The save as the next start reads it: written at chapter 2's start, before the change.
    EXPECT_EQ(SavedFlowRecord(), R"({"RecordId":{"Id":20101},"PassGroups":[]})");
    // Passed chapters are stored apart from the flow record, so a record at chapter 2 does not
    // prove that chapter 1 was marked as finished; this checks it separately.
    const auto chapters = DeviceRecordHelper::GetGameData(kBranch, kEnvironment).PassChapter;
    EXPECT_NE(std::find(chapters.begin(), chapters.end(), Tarn::Common::Chapter::Ch1), chapters.end());
    const auto index = DeviceRecordHelper::GetPhotoData(kBranch, kEnvironment);
    // One slot per easter egg of the pack: the window's photo kept, the lamp's still to take.
    ASSERT_EQ(index->photoes.size(), 2u);
    // The size was asserted above because these lines index into the list. The slots follow the
    // chapters, with chapter 1's window before chapter 2's lamp.
    EXPECT_EQ(index->photoes[0]->npKey(), "NPO/Ch1/Window");
    EXPECT_EQ(index->photoes[1]->npKey(), "NPO/Ch2/Lamp");
    // A slot in the index does not mean that a picture exists: the lamp has its slot already but
    // no file until its photo is taken, while the window's picture must be on disk.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "Photo" / "Photo_Ch2_Lamp.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(data.Path() / "Photo" / "Photo_Ch1_Window.png"));
}
