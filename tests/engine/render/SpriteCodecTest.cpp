/*
 * Checks how sprite fields in JSON assets turn into sprites and back into text. Each test mounts a
 * small content pack written to a temporary folder, whose catalog maps addresses to one PNG and
 * three Badge files. Loading a Badge by address resolves the sprite addresses inside it through
 * the same catalog, so sprites are compared by pointer to show sharing. Bad references are checked
 * by the logged error and by the fields that still load around them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/core/Debug.h"
#include "engine/reflection/JsonUtility.h"
#include "engine/reflection/Registration.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCodec.h"
#include "engine/render/Texture2D.h"
#include "tests/TempFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A minimal asset with a sprite in each position a reference can take: two single fields, so that
// two ways of writing an address can be compared, and a list.
struct Badge : ScriptableObject {
    int rank = 0;
    std::shared_ptr<Sprite> icon;
    std::shared_ptr<Sprite> spare;
    std::vector<std::shared_ptr<Sprite>> frames;
    static void Reflect(TypeBuilder<Badge>& t) {
        t.Base<ScriptableObject>();
        t.Field("rank", &Badge::rank);
        t.Field("icon", &Badge::icon);
        t.Field("spare", &Badge::spare);
        t.Field("frames", &Badge::frames);
    }
};
// Registers the type during static initialisation, before any test runs, so the "$type": "Badge"
// entries in the JSON files can be resolved by name.
const AutoRegister<Badge> kBadge;

class SpriteCodecTest : public ::testing::Test {
protected:
    // Writes every file before mounting the pack. Good.json names the star in three ways: as a
    // $ref object, as bare address text and as a list entry beside a null. Missing.json points at
    // an address the catalog lacks, and Wrong.json at an address that holds a Badge.
    void SetUp() override {
        Write("catalog.json", R"({"assets": [
            {"address": "Sprites/Star", "path": "sprites/Star.png"},
            {"address": "Settings/Good.asset", "path": "settings/Good.json"},
            {"address": "Settings/Missing.asset", "path": "settings/Missing.json"},
            {"address": "Settings/Wrong.asset", "path": "settings/Wrong.json"}]})");
        // Width and height differ, so a sprite rect with the two swapped would not pass for the
        // whole image.
        Texture2D star(4, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) star.SetPixel(x, y, Color(1, 1, 0, 1));
        std::vector<uint8_t> png = ImageConversion::EncodeToPNG(star);
        fs::create_directories(folder.Path() / "sprites");
        // The stream is a temporary that closes at the end of the statement, so the PNG is
        // complete on disk before the pack is mounted. Binary mode keeps newline translation from
        // altering its bytes.
        std::ofstream(folder.Path() / "sprites/Star.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        Write("settings/Good.json", R"({"$type": "Badge", "rank": 2, "icon": {"$ref": "Sprites/Star"},
            "spare": "Sprites/Star", "frames": [{"$ref": "Sprites/Star"}, null]})");
        Write("settings/Missing.json",
              R"({"$type": "Badge", "rank": 3, "icon": {"$ref": "Sprites/Nowhere"}})");
        Write("settings/Wrong.json",
              R"({"$type": "Badge", "rank": 4, "icon": {"$ref": "Settings/Good.asset"}})");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to load
        // from a pack that did not mount.
        ASSERT_TRUE(ContentPack::Mount(folder.Path().string()));
    }
    // Creates the parent folders first, because an ofstream does not create them and would fail
    // without a word.
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((folder.Path() / rel).parent_path());
        std::ofstream(folder.Path() / rel) << text;
    }
    // GoogleTest builds a new fixture for each test, so each one gets its own folder.
    TarnTest::TempFolder folder;
};

}  // namespace

TEST_F(SpriteCodecTest, AnImageNamedByRefReadsAsOneWholeImageSpriteSharedByItsAddress) {
    LogCapture log;
    auto badge = Addressables::LoadAssetSync<Badge>("Settings/Good.asset");
    ASSERT_NE(nullptr, badge);
    ASSERT_NE(nullptr, badge->icon);
    // A plain image carries no sprite settings, so the sprite takes defaults: the full 4 x 2 rect,
    // a centred pivot and 100 pixels per unit.
    EXPECT_EQ((Rect{0, 0, 4, 2}), badge->icon->rect());
    EXPECT_EQ((Vector2{0.5f, 0.5f}), badge->icon->normalizedPivot());
    EXPECT_FLOAT_EQ(100, badge->icon->pixelsPerUnit());
    // The address text, a list entry and a load by address all give the same sprite, over the
    // image the address also loads as.
    EXPECT_EQ(badge->icon, badge->spare);
    ASSERT_EQ(2u, badge->frames.size());
    EXPECT_EQ(badge->icon, badge->frames[0]);
    // A null in the list keeps its place as an empty entry, so the list still has two elements,
    // and it logs no error.
    EXPECT_EQ(nullptr, badge->frames[1]);
    EXPECT_EQ(badge->icon, Addressables::LoadAssetSync<Sprite>("Sprites/Star"));
    EXPECT_EQ(badge->icon->texture(), Addressables::LoadAssetSync<Texture2D>("Sprites/Star"));
    EXPECT_EQ(0u, log.Count(LogType::Error));
    // Written back, a loaded sprite is its address and a run-time one is null.
    badge->spare = Sprite::Create(badge->icon->texture(), Rect(0, 0, 1, 1), Vector2(0, 0));
    // The replacement sprite uses the star's texture, yet it must not be written under the star's
    // address: reading that back would give the whole image instead of its 1 x 1 rect.
    std::string json = JsonUtility::ToJson(*badge);
    EXPECT_NE(std::string::npos, json.find(R"("icon":{"$ref":"Sprites/Star"})")) << json;
    EXPECT_NE(std::string::npos, json.find(R"("spare":null)")) << json;
}

TEST_F(SpriteCodecTest, AMissingOrWrongRefIsLoggedAndReadsNullWithTheRestRead) {
    struct Case {
        const char* address;
        int rank;
        const char* log;
    };
    const Case cases[] = {
        {"Settings/Missing.asset", 3, "No asset found for address 'Sprites/Nowhere'"},
        {"Settings/Wrong.asset", 4, "The asset at 'Settings/Good.asset' is a Badge, not a Sprite"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        auto badge = Addressables::LoadAssetSync<Badge>(c.address);
        // The reference fails on its own: the Badge around it still loads, with its rank read and
        // its icon left null.
        ASSERT_NE(nullptr, badge) << c.address;
        EXPECT_EQ(c.rank, badge->rank);
        EXPECT_EQ(nullptr, badge->icon);
        EXPECT_TRUE(log.Contains(LogType::Error, c.log)) << testing::PrintToString(log.Messages());
    }
}

TEST_F(SpriteCodecTest, AnInlineSpriteIsRefused) {
    Badge badge;
    LogCapture log;
    // The icon here is an object without a $ref, describing a sprite in place. A sprite field
    // accepts only an address, so the icon stays null and the message says what was expected.
    JsonUtility::FromJsonOverwrite(R"({"rank": 5, "icon": {"rect": [0, 0, 1, 1]}})", badge);
    EXPECT_EQ(nullptr, badge.icon);
    EXPECT_TRUE(log.Contains("expected a sprite's address")) << testing::PrintToString(log.Messages());
}
