/*
 * Builds asset bundles as tar archives in memory and checks how they are opened, searched,
 * unloaded and refused, together with the manifest that describes bundles and the Resources
 * loaders. A bundle is opened from its index, the first member, which names the assets with their
 * types and sizes; the other members are held against it. A broken index means no bundle at all,
 * while a bad member costs only itself. Log captures are made before the call under test, since
 * the refusals are recognised by their messages.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/BundleBytes.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

using namespace Engine;
using TarnTest::BundleAsset;
using TarnTest::TarMember;

namespace {

class AssetBundleTest : public TarnTest::FreshWorld {
protected:
    // One image of 4 by 2 pixels and one text. Their stems differ, so the short names used in the
    // tests are unambiguous.
    std::string UiBundle() const {
        return TarnTest::BundleFile({{"Assets/Art/Hero.png", "Texture2D", TarnTest::PngBytes(4, 2)},
                                     {"Assets/Text/Title.txt", "TextAsset", "Tarn"}});
    }
};

TEST_F(AssetBundleTest, OpensListsAndLoadsByAddressFileNameOrStem) {
    auto bundle = AssetBundle::LoadFromMemory(UiBundle(), "ui");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"Assets/Art/Hero.png", "Assets/Text/Title.txt"}));
    for (const char* name : {"Assets/Text/Title.txt", "Title.txt", "Title"}) {
        auto text = bundle->LoadAsset<TextAsset>(name);
        ASSERT_TRUE(text) << name;
        EXPECT_EQ(text->text(), "Tarn");
    }
    // The name exists, but the entry is an image, so asking for a text gives nothing rather than
    // an object of the wrong type.
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("Hero"));  // another type
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("Missing"));
    auto texture = bundle->LoadAsset<Texture2D>("Hero");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("Hero"), texture);  // decoded once
    // The index lists Hero as a Texture2D only; the sprite is made from that entry and shares the
    // texture loaded before.
    auto sprite = bundle->LoadAsset<Sprite>("Hero");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture(), texture);
    // With sub-assets: the image and its sprite; as sprites only the sprite.
    EXPECT_EQ(bundle->LoadAssetWithSubAssets("Hero", "Object").size(), 2u);
    EXPECT_EQ(bundle->LoadAssetWithSubAssets("Hero", "Sprite"),
              (std::vector<std::shared_ptr<Object>>{sprite}));
}

TEST_F(AssetBundleTest, UnloadKeepsLoadedObjectsAndClosesTheBundle) {
    auto bundle = AssetBundle::LoadFromMemory(UiBundle(), "ui");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(AssetBundle::OpenCount(), 1);
    auto text = bundle->LoadAsset<TextAsset>("Title");
    // With false, objects loaded earlier stay alive through their own pointers, while the bundle
    // lists and loads nothing more.
    bundle->Unload(false);
    EXPECT_EQ(AssetBundle::OpenCount(), 0);
    EXPECT_FALSE(bundle->IsOpen());
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("Title"));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->IsAlive());
    EXPECT_EQ(text->text(), "Tarn");
}

TEST_F(AssetBundleTest, AsyncOpenAndLoadFinishOnTheNextFrameOrWhenForced) {
    TarnTest::TempFolder folder;
    TarnTest::WriteFile(folder.Path() / "ui", UiBundle());
    // The file has to be written first. The operation is not done on return; the next tick
    // completes it and runs the callback once.
    auto open = AssetBundle::LoadFromFileAsync((folder.Path() / "ui").string());
    int called = 0;
    open->AddCompleted([&] { ++called; });
    EXPECT_FALSE(open->isDone());
    world().Tick();
    ASSERT_TRUE(open->isDone());
    EXPECT_EQ(called, 1);
    ASSERT_TRUE(open->assetBundle());

    auto load = open->assetBundle()->LoadAssetAsync("Title", "TextAsset");
    EXPECT_FALSE(load->isDone());
    // Finish completes the load on the spot, without a world tick.
    load->Finish();
    ASSERT_TRUE(load->isDone());
    EXPECT_TRUE(std::dynamic_pointer_cast<TextAsset>(load->asset()));

    // A missing file completes with none; a callback added after completion runs at once.
    auto missing = AssetBundle::LoadFromFileAsync((folder.Path() / "none").string());
    LogCapture log;
    missing->Finish();
    EXPECT_FALSE(missing->assetBundle());
    bool late = false;
    missing->AddCompleted([&] { late = true; });
    EXPECT_TRUE(late);
}

// Each hostile member is refused without reading it; the honest member beside it still loads,
// and nothing past the end of the bytes is touched.
TEST_F(AssetBundleTest, RefusesMembersTheIndexDoesNotVouchFor) {
    const std::vector<BundleAsset> assets{{"Good.txt", "TextAsset", "good"},
                                          {"Other.txt", "TextAsset", "other"}};
    // The index describes both assets honestly in all cases; only the archive members around it
    // vary.
    const std::string index = TarnTest::IndexJson(assets);
    // A case gives the members to pack, whether the archive gets its end blocks, the message
    // expected in the log, and whether Other.txt still loads. It does so just in the first case,
    // where the stray member is an extra one; in the rest the member of Other.txt is itself the
    // refused one.
    struct Case {
        const char* what;
        std::vector<TarMember> members;
        bool endBlocks = true;
        const char* refusal;
        bool otherReads = false;
    };
    const std::vector<Case> cases{
        {"outside the index",
         {{"index.json", index}, {"assets/0", "good"}, {"../../etc/passwd", "x"}, {"assets/1", "other"}},
         true,
         "not named by the index",
         true},
        {"a symbolic link",
         {{"index.json", index}, {"assets/0", "good"}, {"assets/1", "", '2', 0, "/etc/passwd"}},
         true,
         "not a regular file"},
        {"a hard link",
         {{"index.json", index}, {"assets/0", "good"}, {"assets/1", "", '1', 0, "assets/0"}},
         true,
         "not a regular file"},
        {"a device",
         {{"index.json", index}, {"assets/0", "good"}, {"assets/1", "", '3'}},
         true,
         "not a regular file"},
        {"a size other than the index's",
         {{"index.json", index}, {"assets/0", "good"}, {"assets/1", "other and more"}},
         true,
         "not of the size the index gives"},
        // The header claims the index's size but the archive is cut inside the member.
        {"a size past the archive's end",
         {{"index.json", index}, {"assets/0", "good"}, {"assets/1", "ot", '0', 5}},
         false,
         "past the end of the archive"},
    };
    for (const auto& c : cases) {
        std::string bytes = TarnTest::TarBytes(c.members, c.endBlocks);
        // The two bytes "ot" are padded to a block of 512, so dropping 510 leaves exactly those
        // two, while the header claims 5.
        if (!c.endBlocks) bytes.resize(bytes.size() - 510);  // cut inside the last member's data
        LogCapture log;
        auto bundle = AssetBundle::LoadFromMemory(bytes, "hostile");
        // A refused member does not stop the bundle from opening.
        ASSERT_TRUE(bundle) << c.what;
        EXPECT_TRUE(log.Contains(LogType::Error, c.refusal)) << c.what;
        EXPECT_TRUE(bundle->LoadAsset<TextAsset>("Good")) << c.what;
        EXPECT_EQ(static_cast<bool>(bundle->LoadAsset<TextAsset>("Other")), c.otherReads) << c.what;
    }
}

TEST_F(AssetBundleTest, BytesThatAreNoBundleOpenNothing) {
    // In these cases the index itself cannot be used. In the last one, 900 bytes keep the 512-byte
    // header and 388 of the 2000 bytes it announces.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"empty", ""},
        {"not an archive", "hello, bundle"},
        {"no index first", TarnTest::TarBytes({{"assets/0", "x"}, {"index.json", "{}"}})},
        {"index not JSON", TarnTest::TarBytes({{"index.json", "{"}})},
        {"index a link", TarnTest::TarBytes({{"index.json", "", '2', 0, "/etc/passwd"}})},
        {"cut in the index",
         TarnTest::TarBytes({{"index.json", std::string(2000, ' ')}}, false).substr(0, 900)},
    };
    for (const auto& [what, bytes] : cases) {
        LogCapture log;
        EXPECT_FALSE(AssetBundle::LoadFromMemory(bytes, "bad")) << what;
        EXPECT_GT(log.Count(LogType::Error), 0u) << what;
    }
    // Failed opens must not be counted as open bundles.
    EXPECT_EQ(AssetBundle::OpenCount(), 0);
}

TEST_F(AssetBundleTest, ManifestDropsUnsafeNamesAndEndsCycles) {
    LogCapture log;
    // Bundles a and b depend on each other, so following dependencies has to stop at names already
    // seen. Names that climb out of the folder or are absolute are dropped one by one: a keeps its
    // dependency on b although the two beside it are refused.
    auto manifest = AssetBundleManifest::FromJson(
        R"({"AssetBundles": [
              {"name": "a", "hash": "00112233445566778899aabbccddeeff", "dependencies": ["b", "../outside", "/abs"]},
              {"name": "b", "dependencies": ["a", "c"]},
              {"name": "c"},
              {"name": "../evil", "dependencies": []},
              {"name": "ui.en"}],
            "AssetBundlesWithVariant": ["ui.en", "../evil"]})",
        "manifest");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"a", "b", "c", "ui.en"}));
    EXPECT_EQ(manifest->GetAllAssetBundlesWithVariant(), std::vector<std::string>{"ui.en"});
    EXPECT_EQ(manifest->GetDirectDependencies("a"), std::vector<std::string>{"b"});
    // The direct dependency b brings in c; a is reached again through b but is not listed as its
    // own dependency.
    EXPECT_EQ(manifest->GetAllDependencies("a"), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(manifest->GetAllDependencies("b"), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(manifest->GetAssetBundleHash("a").ToString(), "00112233445566778899aabbccddeeff");
    // An unknown bundle gets this fixed hash rather than an error.
    EXPECT_EQ(manifest->GetAssetBundleHash("nothing"), Hash128::AllSet());
    EXPECT_TRUE(log.Contains(LogType::Error, "unsafe bundle name '../evil'"));
    EXPECT_TRUE(log.Contains(LogType::Error, "unsafe name '../outside'"));
    // Valid JSON, but the root has to be an object.
    EXPECT_FALSE(AssetBundleManifest::FromJson("[1]", "manifest"));
}

TEST_F(AssetBundleTest, ResourcesLoadAllAndLoadAsyncGoThroughTheInstalledLoaders) {
    // Answers a single path and returns null for others, so a result proves that the request
    // reached this loader.
    Resources::SetLoader([](std::string_view path, std::string_view) -> std::shared_ptr<Object> {
        if (path != "Text/One") return nullptr;
        return std::make_shared<TextAsset>("one");
    });
    Resources::SetAllLoader([](std::string_view, std::string_view type) {
        std::vector<std::shared_ptr<Object>> out{std::make_shared<TextAsset>("a"),
                                                 std::make_shared<Texture2D>(1, 1)};
        // The loader itself filters by type name: of the text and the texture just the text is
        // left for LoadAll of TextAsset.
        std::erase_if(out, [&](const auto& o) { return o->GetTypeName() != type; });
        return out;
    });
    EXPECT_EQ(Resources::LoadAll<TextAsset>("Text").size(), 1u);
    auto request = Resources::LoadAsync<TextAsset>("Text/One");
    EXPECT_FALSE(request->isDone());
    world().Tick();
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(std::dynamic_pointer_cast<TextAsset>(request->asset()));
    EXPECT_EQ(Resources::TypeShortName<Texture2D>(), "Texture2D");
}

}  // namespace
