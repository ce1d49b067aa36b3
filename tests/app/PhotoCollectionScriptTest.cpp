// The photo collection played from a game saved at the photo step: the HUD's icon opens it, a
// landscape taken in camera mode is shown, previewed and deleted, and the window's photo then
// raises the icon's red point before the ending; in chapter 2 the easter-egg album shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/InputFrontEnd.h"
#include "app/Options.h"
#include "engine/app/Application.h"
#include "engine/files/FileSystem.h"
#include "game/Common/Datas/FlowData.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Common/DeviceCacher/DeviceRecordHelper.h"
#include "game/Photo/Photo.h"
#include "game/Photo/PhotoData.h"
#include "tests/TempFolder.h"
#include "tests/app/ExpectInOrder.h"

namespace {

using Tarn::Common::DeviceCacher;
using Tarn::Common::DeviceRecordHelper;

constexpr auto kBranch = Tarn::Branchs::Branch::Production;
constexpr auto kEnvironment = Tarn::Common::BuildEnvironment::Develop;

}  // namespace

TEST(PhotoCollectionScriptTest, TheIconOpensTheCollectionWhereALandscapeIsPreviewedAndDeleted) {
    TarnTest::TempFolder data;
    Engine::Application::SetIsDebugBuild(true);
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    DeviceCacher::Init(kBranch, kEnvironment, true);
    DeviceCacher::SetFlowData(kBranch, std::make_shared<Tarn::Common::FlowData>(
                                           std::make_shared<Tarn::GameFlow::GameFlowId>(10301)));
    DeviceCacher::Reset();

    Tarn::App::Options options;
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.script = std::string(TARN_SOURCE_DIR) + "/content/demo/scripts/collection.txt";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = Tarn::App::RunInputScript(options);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(0, rc) << err;
    ExpectInOrder(out, {
                           "[Flow] Transfer End Transfer/Ch1/PhotoIcons",
                           "Tap (1524, 932): UIManager/Lower/Ingame/Lower/PhotoIcon",
                           "[PhotoCollectionUI] Show: Landscape",
                           "[PhotoCollectionUI] Landscape page 0/1: Paper_00_Left[----] Paper_01_Right[----]",
                           "[PhotoCollectionUI] Hide",
                           "Camera mode on (visit 1)",
                           "Photo stored Photo/photo_landscape_Ch1_0.png",
                           "[PhotoCollectionUI] Landscape page 1/1: Paper_00_Left[P---] Paper_01_Right[----]",
                           "[PhotoCollectionUI] preview: photo/landscape/Ch1/0",
                           "[PhotoCollection] preview shown",
                           "[PhotoCollection] preview hidden",
                           "[PhotoCollection] delete armed",
                           "[PhotoCollection] delete confirmed",
                           "[PhotoCollectionUI] deleted: photo/landscape/Ch1/0",
                           "[PhotoCollectionUI] Landscape page 1/1: Paper_00_Left[----] Paper_01_Right[----]",
                           "[PhotoCollectionUI] Hide",
                           "[EasterEggBook] red points: 1",
                           "Photo stored Photo/Photo_Ch1_Window.png",
                           "[Flow] Transfer Start Transfer/Ch1/Ending",
                           "[Save] record 20101",
                           // In chapter 2 the easter-egg album shows the window's photo, whose red
                           // point goes once its spread has been seen.
                           "[PhotoCollectionUI] Show: Landscape",
                           "[PhotoCollectionUI] tab: EasterEgg",
                           "[PhotoCollectionUI] EasterEgg page 0/1: Paper_Ch1_Left[P] Paper_Ch1_Right[]",
                           "[EasterEggBook] red points: 0",
                           "[PhotoCollectionUI] Hide",
                           "Script done",
                       });
    ExpectNoErrorOrWarning(err);

    // Only the window's photo is left, in the index and on disk, beside the lamp's empty slot.
    const auto index = DeviceRecordHelper::GetPhotoData(kBranch, kEnvironment);
    ASSERT_EQ(index->photoes.size(), 2u);
    EXPECT_EQ(index->photoes[0]->npKey(), "NPO/Ch1/Window");
    EXPECT_EQ(index->photoes[1]->npKey(), "NPO/Ch2/Lamp");
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "Photo" / "photo_landscape_Ch1_0.png"));
}
