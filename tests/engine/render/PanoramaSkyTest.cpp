#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/ContentPack.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/PanoramaSky.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "tests/TempFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class PanoramaSkyTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        std::ofstream(folder.Path() / "catalog.json") << R"({"assets": []})";
        fs::create_directories(folder.Path() / "panoramas");
        for (const char* name : {"Hall", "Study"}) {
            Texture2D picture(4, 2);
            std::vector<uint8_t> png = ImageConversion::EncodeToPNG(picture);
            std::ofstream(folder.Path() / "panoramas" / (std::string(name) + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        ASSERT_TRUE(ContentPack::Mount(folder.Path().string()));
    }
    void TearDown() override { World::Get().Reset(); }

    // A panorama scene's sky object, woken with its picture set.
    static GameObject* Sky(const std::string& picture) {
        World::Get().BeginBuild();
        GameObject* go = GameObject::Create("Sky");
        go->AddComponent<PanoramaSky>()->panorama = "panoramas/" + picture + ".png";
        World::Get().EndBuild({go});
        return go;
    }
    static std::string SkyName() {
        const auto& sky = RenderSettings::skybox();
        return sky && sky->mainTexture() ? sky->mainTexture()->name() : std::string();
    }
    static void Destroy(GameObject* go) {
        Object::Destroy(go);
        World::Get().Tick(1.0f / 30);
    }

    TarnTest::TempFolder folder;
};

}  // namespace

// Leaving the last panorama takes its picture out of the scene-wide sky (the home screen after
// the story held the last room's picture for good); a panorama leaving after the next one woke
// leaves the next one's sky alone.
TEST_F(PanoramaSkyTest, TheSkyGoesWithThePanoramaThatPutItThereOnly) {
    GameObject* hall = Sky("Hall");
    EXPECT_EQ(SkyName(), "Hall");
    GameObject* study = Sky("Study");
    EXPECT_EQ(SkyName(), "Study");
    Destroy(hall);
    EXPECT_EQ(SkyName(), "Study");
    std::weak_ptr<Texture> picture = RenderSettings::skybox()->mainTexture();
    Destroy(study);
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    EXPECT_TRUE(picture.expired()) << "nothing else keeps the picture";
}
