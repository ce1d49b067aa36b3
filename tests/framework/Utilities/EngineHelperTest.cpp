/*
 * Exercises the helpers for textures, file searches and screenshots against the real file system
 * and a running engine world. The fixture builds a small tree of files before each of its tests
 * and deletes it afterwards, so the searches can be compared with exact lists of names. The
 * screenshot test drives a coroutine by ticking the world, then reads the written image back
 * through the engine's own decoder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/ui/Screen.h"
#include "framework/Utilities/EngineHelper.h"

using namespace Engine;
namespace EH = Basalt::EngineHelper;
namespace fs = std::filesystem;

namespace {
struct Host : MonoBehaviour {};

// A scratch folder with files below it; removed afterwards.
class EngineHelperFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folders,
        // and the removal clears anything left under the same name.
        root = fs::temp_directory_path() / ("tarn_engine_helper_" + std::to_string(::getpid()));
        fs::remove_all(root);
        // Holds eight files, one of them a .meta file. The pair a.png and a.PNG needs a file
        // system that tells case apart; elsewhere both names would be one file and the expected
        // lists would not hold.
        for (const char* f : {"prefabs/a.txt", "prefabs/a.txt.meta", "other/b.prefab", "other/deep/c.txt",
                              "x/a.png", "x/a.PNG", "x/.png", "x/noext"}) {
            fs::create_directories((root / f).parent_path());
            std::ofstream(root / f) << "x";
        }
    }
    void TearDown() override {
        // Leaves the scratch folder first: a test may have made it the current folder, and some
        // systems refuse to remove that one.
        fs::current_path(fs::temp_directory_path());
        fs::remove_all(root);
    }
    // Makes results comparable: the temporary folder's name drops out, separators become "/", and
    // sorting removes the unspecified order in which directories are walked.
    std::vector<std::string> Relative(std::vector<std::string> paths, const fs::path& base) {
        for (auto& p : paths) p = fs::relative(p, base).generic_string();
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    fs::path root;
};
}  // namespace

TEST(EngineHelperTest, CreateTextureIsSixtyPixelsSquareOfOneClampedColour) {
    auto tex = EH::CreateTexture(Color(1.5f, 0.5f, -1.0f, 0.2f));
    ASSERT_EQ(60, tex->width());
    ASSERT_EQ(60, tex->height());
    EXPECT_EQ(TextureWrapMode::Clamp, tex->wrapMode);
    std::vector<Color32> px = tex->GetPixels32();
    EXPECT_EQ(3600u, px.size());
    // Channels are clamped to 0..1 and then scaled: 1.5 gives 255, 0.5 gives 127.5 rounded to 128,
    // -1 gives 0 and 0.2 gives 51.
    const Color32 expected{255, 128, 0, 51};
    EXPECT_TRUE(std::all_of(px.begin(), px.end(), [&](Color32 c) { return c == expected; }));
}

TEST_F(EngineHelperFiles, GetFilesKeepsPathsWithThePartAndDropsMetaFiles) {
    // "prefab" in a folder name keeps every file below it.
    EXPECT_EQ((std::vector<std::string>{"other/b.prefab", "prefabs/a.txt"}),
              Relative(EH::GetFiles(root.string(), "prefab"), root));
    EXPECT_EQ((std::vector<std::string>{"other/b.prefab", "prefabs/a.txt"}),
              Relative(EH::GetPrefabs(root.string()), root));
    // An empty part matches every path, so only the .meta file is missing from the eight.
    EXPECT_EQ(7u, EH::GetFiles(root.string(), "").size());
    EXPECT_THROW(EH::GetFiles((root / "missing").string(), "prefab"), fs::filesystem_error);
    EXPECT_TRUE(EH::SearchPrefabs<int>(root.string(), "b").empty());
    EXPECT_THROW(EH::SearchPrefabs<int>((root / "missing").string()), fs::filesystem_error);
}

TEST_F(EngineHelperFiles, GetFilesByExtMatchesExtensionsExactlyUnderTheCurrentFolder) {
    fs::current_path(root);
    // A file named just ".png" counts as having that extension, although
    // std::filesystem::path::extension returns an empty one for such a name.
    EXPECT_EQ((std::vector<std::string>{"x/.png", "x/a.png"}),
              Relative(EH::GetFilesByExt("x", {".png"}), root));
    EXPECT_EQ((std::vector<std::string>{"x/a.PNG"}),
              Relative(EH::GetFilesByExt("x", {".PNG", ".jpg"}), root));
    EXPECT_EQ((std::vector<std::string>{"x/noext"}), Relative(EH::GetFilesByExt("x", {""}), root));
    EXPECT_THROW(EH::GetFilesByExt("missing", {".png"}), fs::filesystem_error);
}

TEST_F(EngineHelperFiles, ScreenshotWritesTheFrameAtItsEndThenCallsBack) {
    Screen::SetResolution(16, 9);
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color::green());
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    const fs::path file = root / "shot.png";
    int called = 0;
    host->StartCoroutine(EH::Screenshot(file.string(), [&] { ++called; }));
    EXPECT_FALSE(fs::exists(file));  // waits for the end of the frame
    World::Get().Tick();
    ASSERT_EQ(1, called);
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The 1x1 size is a placeholder; loading replaces both size and format, as the checks below
    // show.
    Texture2D loaded(1, 1);
    ASSERT_TRUE(ImageConversion::LoadImage(loaded, bytes));
    EXPECT_EQ(16, loaded.width());
    EXPECT_EQ(TextureFormat::RGB24, loaded.format());
    EXPECT_EQ(Color::green(), loaded.GetPixel(8, 4));

    LogCapture log;
    // The folder does not exist, so the write fails: the error is logged as an exception and the
    // callback is skipped, leaving the count at 1.
    host->StartCoroutine(EH::Screenshot((root / "no/such/folder/shot.png").string(), [&] { ++called; }));
    World::Get().Tick();
    EXPECT_EQ(1, called);
    EXPECT_TRUE(log.Contains(LogType::Exception, "Could not write the screenshot"));
}
