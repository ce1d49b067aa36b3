/*
 * Checks that a settings object loaded by address comes back with its sprite, material and render
 * texture fields filled from references in JSON. Both tests write asset files and a catalog.json
 * that maps addresses to them into a temporary folder, mount the folder as a content pack, then
 * load by address and inspect the objects. The files must be written before the mount, and the
 * mount must succeed before a load. Log capture begins after the mount, so the messages checked
 * come from the loads.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

using namespace Engine;

namespace {

struct IconSetting : ScriptableObject {
    std::shared_ptr<Sprite> Icon_Current;
    std::shared_ptr<Sprite> Icon_NotCurrent;
    static void Reflect(TypeBuilder<IconSetting>& t) {
        t.Base<ScriptableObject>();
        t.Field("Icon_Current", &IconSetting::Icon_Current);
        t.Field("Icon_NotCurrent", &IconSetting::Icon_NotCurrent);
    }
};

// Built at namespace scope, ahead of the tests, so that "IconSetting" in a "$type" can be resolved
// to this struct.
const AutoRegister<IconSetting> kIconSetting;

TEST(SpriteAssetTest, SettingsNameSpritesByAddressAsImagesOrCutsOfThem) {
    TarnTest::TempFolder pack;
    // Red is x * 30 and depends on the column alone, from 0 to 210, so a red value tells which
    // column a pixel came from whatever its row.
    Texture2D image(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            image.pixelBuffer().Set32(x, y, Color32{static_cast<uint8_t>(x * 30), 0, 0, 255});
    std::vector<uint8_t> png = ImageConversion::EncodeToPNG(image);
    // The stream is a temporary, flushed and closed at the end of the statement, so the file is
    // complete before the mount. Binary mode keeps the PNG bytes from newline translation.
    std::ofstream(pack.Path() / "icons.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(pack.Path() / "catalog.json") << R"({"assets": [
        {"address": "Sprites/Icons.png", "path": "icons.png"},
        {"address": "Sprites/Right.asset", "path": "right.json"},
        {"address": "Settings/Icons.asset", "path": "setting.json"}]})";
    // Cuts the right half: columns 4 to 7 of the 8 wide image, at full height.
    std::ofstream(pack.Path() / "right.json")
        << R"({"$type": "Sprite", "texture": {"$ref": "Sprites/Icons.png"},
        "rect": {"x": 4, "y": 0, "width": 4, "height": 4}, "pivot": [0, 0], "border": [1, 1, 1, 1]})";
    std::ofstream(pack.Path() / "setting.json")
        << R"({"$type": "IconSetting", "Icon_Current": {"$ref": "Sprites/Icons.png"},
               "Icon_NotCurrent": {"$ref": "Sprites/Right.asset"}})";
    ASSERT_TRUE(ContentPack::Mount(pack.Path().string()));
    LogCapture log;
    auto setting = Addressables::LoadAssetSync<IconSetting>("Settings/Icons.asset");
    ASSERT_NE(setting, nullptr);
    ASSERT_NE(setting->Icon_Current, nullptr);
    ASSERT_NE(setting->Icon_NotCurrent, nullptr);
    // This address names a plain image, not a Sprite file, so the sprite covers all 8 by 4 pixels
    // with its pivot in the middle.
    EXPECT_EQ(setting->Icon_Current->rect(), Rect(0, 0, 8, 4));
    EXPECT_EQ(setting->Icon_Current->normalizedPivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(setting->Icon_NotCurrent->rect(), Rect(4, 0, 4, 4));
    EXPECT_EQ(setting->Icon_NotCurrent->border(), Vector4(1, 1, 1, 1));
    ASSERT_NE(setting->Icon_NotCurrent->texture(), nullptr);
    // The cut sprite holds the whole image, so column 5 counts from the image's left edge, not the
    // cut's: 5 * 30 = 150.
    EXPECT_EQ(setting->Icon_NotCurrent->texture()->pixelBuffer().Get32(5, 1).r, 150);
    // The image itself is still a texture when asked for as one.
    EXPECT_NE(Addressables::LoadAssetSync<Texture2D>("Sprites/Icons.png"), nullptr);
    EXPECT_EQ(0u, log.Count(LogType::Error)) << (log.Messages().empty() ? "" : log.Messages().back());
    ContentPack::Unmount();
}

struct PageSetting : ScriptableObject {
    std::shared_ptr<Material> Page;
    std::shared_ptr<Material> SamePage;
    std::shared_ptr<RenderTexture> Target;
    static void Reflect(TypeBuilder<PageSetting>& t) {
        t.Base<ScriptableObject>();
        t.Field("Page", &PageSetting::Page);
        t.Field("SamePage", &PageSetting::SamePage);
        t.Field("Target", &PageSetting::Target);
    }
};

const AutoRegister<PageSetting> kPageSetting;

TEST(SpriteAssetTest, MaterialsAndRenderTexturesAreSharedByAddressAndCheckedForSize) {
    TarnTest::TempFolder pack;
    std::ofstream(pack.Path() / "catalog.json") << R"({"assets": [
        {"address": "Materials/Page.mat", "path": "page.json"},
        {"address": "Textures/Target.renderTexture", "path": "target.json"},
        {"address": "Textures/Huge.renderTexture", "path": "huge.json"},
        {"address": "Settings/Pages.asset", "path": "setting.json"},
        {"address": "Settings/Bad.asset", "path": "bad.json"}]})";
    std::ofstream(pack.Path() / "page.json") << R"({"$type": "Material", "shader": "UI/Page"})";
    std::ofstream(pack.Path() / "target.json") << R"({"$type": "RenderTexture", "width": 64, "height": 32})";
    // Width is over the 4096 limit and height is not a number at all.
    std::ofstream(pack.Path() / "huge.json")
        << R"({"$type": "RenderTexture", "width": 100000, "height": "tall"})";
    // Page uses a "$ref" object and SamePage a bare address string; both forms must lead to the
    // same material.
    std::ofstream(pack.Path() / "setting.json")
        << R"({"$type": "PageSetting", "Page": {"$ref": "Materials/Page.mat"}, "SamePage": "Materials/Page.mat",
               "Target": {"$ref": "Textures/Target.renderTexture"}})";
    std::ofstream(pack.Path() / "bad.json")
        << R"({"$type": "PageSetting", "Target": "Textures/Huge.renderTexture"})";
    ASSERT_TRUE(ContentPack::Mount(pack.Path().string()));
    LogCapture log;
    auto setting = Addressables::LoadAssetSync<PageSetting>("Settings/Pages.asset");
    ASSERT_NE(setting, nullptr);
    ASSERT_NE(setting->Page, nullptr);
    // Compares pointers, so two equal but separate materials would fail.
    EXPECT_EQ(setting->Page, setting->SamePage) << "one material for every holder";
    EXPECT_EQ(setting->Page->shaderName(), "UI/Page");
    ASSERT_NE(setting->Target, nullptr);
    EXPECT_EQ(setting->Target->width(), 64);
    EXPECT_EQ(setting->Target->height(), 32);
    EXPECT_TRUE(setting->Target->IsCreated());
    // A render texture of no sensible size is refused with a line, not made.
    auto bad = Addressables::LoadAssetSync<PageSetting>("Settings/Bad.asset");
    // Either outcome passes: the whole setting fails to load, or it loads with an empty Target.
    EXPECT_TRUE(bad == nullptr || bad->Target == nullptr);
    EXPECT_TRUE(log.Contains("a render texture needs a width and a height from 1 to 4096"));
}

}  // namespace
