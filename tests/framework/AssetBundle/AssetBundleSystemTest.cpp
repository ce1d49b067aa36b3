/*
 * Runs AssetBundleSystem and its AssetLoader over two folders: the packaged one inside a mounted
 * content pack and the downloaded one inside the data folder. The fixture writes and mounts the
 * packaged folder before a test first asks for the system, and Restart imitates a new process over
 * the same files. The tests then check which folder, version and variant Initialize settles on,
 * how variants are mapped to bundle names, which bundles stay open, and how async loads report
 * back.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "framework/AssetBundle/AssetBundleSystem.h"
#include "tests/framework/AssetBundle/BundleFolderFixture.h"

using namespace Basalt::AssetBundle;
using TarnTest::ManifestRecord;

namespace {

class AssetBundleSystemTest : public TarnTest::BundleFolderFixture {
protected:
    const std::vector<ManifestRecord> records{
        {"base", {}}, {"ui.en", {"base"}}, {"ui.ja", {"base"}}, {"art", {}}};

    // WriteFolder first writes "art" as a text bundle like the others; the second write replaces
    // it with a bundle holding one 2 by 2 texture, so the order matters.
    AssetBundleSystemTest() {
        WriteFolder(Packaged(), records);
        TarnTest::WriteFile(
            Packaged() / "art",
            TarnTest::BundleFile({{"Assets/Art/Hero.png", "Texture2D", TarnTest::PngBytes(2, 2)}}));
        Mount();
    }
    std::filesystem::path Packaged() const { return pack.Path() / "AssetBundles"; }
    std::filesystem::path Downloaded() const { return data.Path() / "AssetBundles"; }
    // The assertion returns from this function only, so a caller goes on after a failed mount and
    // the test is marked as failed.
    void Mount() {
        std::ofstream(pack.Path() / "catalog.json") << R"({"assets": [], "scenes": []})";
        ASSERT_TRUE(Engine::ContentPack::Mount(pack.Path().string()));
    }
    // A download of version v1 with the given variants, made by an earlier process of app 1.0.
    void Download(const std::vector<std::string>& variants) {
        WriteFolder(Downloaded(), records);
        AssetBundleConfig::SaveVersion("v1", variants);
    }
    // NewProcess sets the app version back to 1.0, so the requested version has to be set after
    // it.
    void Restart(const std::string& appVersion) {
        NewProcess();
        Engine::Application::SetVersion(appVersion);
        Mount();
    }
    // Gives the reported outcome, or an empty optional, with a failed check, when no callback came
    // before TickUntil gave up.
    std::optional<bool> Initialize(AssetBundleSystem* system, std::optional<std::string> variant) {
        std::optional<bool> done;
        system->Initialize(std::move(variant), [&](bool ok) { done = ok; });
        EXPECT_TRUE(TickUntil([&] { return done.has_value(); }));
        return done;
    }
    // A text asset is named after the variant's file, so the name that loads tells which variant
    // is open behind "ui". An empty string means that neither was found.
    static std::string UiText(AssetBundleSystem* system) {
        auto text = system->Load<Engine::TextAsset>("ui", "ui.en.txt");
        if (!text) text = system->Load<Engine::TextAsset>("ui", "ui.ja.txt");
        return text ? text->text() : "";
    }
};

TEST_F(AssetBundleSystemTest, CreationInstallsThePackagedLoaderWithoutAManifest) {
    auto* system = AssetBundleSystem::I();
    ASSERT_TRUE(system->Loader());
    EXPECT_FALSE(system->Manifest());
    EXPECT_EQ(system->LoadType(), AssetBundleLoadType::Network);
    EXPECT_EQ(UiText(system), "ui.en");  // the first variant met
}

TEST_F(AssetBundleSystemTest, InitializeChoosesTheFolderBySavedVersionAppVersionAndVariant) {
    struct Case {
        const char* what;
        std::vector<std::string> downloaded;  // empty: no download
        std::string appVersion;
        std::optional<std::string> variant;
        bool downloadFolder;
    };
    // The saved download belongs to app 1.0 and variant en. Row three starts as 2.0 and row four
    // asks for ja, so both fall back to the packaged folder; only row two uses the download.
    const std::vector<Case> cases{
        {"no download ever", {}, "1.0", std::nullopt, false},
        {"a download of this app version", {"en"}, "1.0", std::string("en"), true},
        {"after an app update", {"en"}, "2.0", std::string("en"), false},
        {"a variant not downloaded", {"en"}, "1.0", std::string("ja"), false},
    };
    for (const auto& c : cases) {
        // Each row starts as app 1.0, removes the files and saved version left by the row before,
        // and saves its own download under 1.0. Only then does the process restart with the row's
        // app version, which is what makes an app update visible.
        Restart("1.0");
        std::filesystem::remove_all(Downloaded());
        AssetBundleConfig::ClearVersion();
        if (!c.downloaded.empty()) Download(c.downloaded);
        Restart(c.appVersion);
        Engine::LogCapture log;
        auto* system = AssetBundleSystem::I();
        EXPECT_EQ(Initialize(system, c.variant), true) << c.what;
        ASSERT_TRUE(system->Manifest()) << c.what;
        EXPECT_EQ(system->LoadingPath(), (c.downloadFolder ? Downloaded() : Packaged()).string() + "/")
            << c.what;
        EXPECT_EQ(system->LoadedAssetVersion(),
                  c.downloadFolder ? std::optional<std::string>("v1") : std::nullopt)
            << c.what;
        EXPECT_EQ(system->LoadedVariant(), c.variant) << c.what;
        // The path change is logged in the rows that end on the packaged folder, and not when the
        // download is used.
        EXPECT_EQ(log.Contains("[AssetBundleSystem] - The Local AssetBundle Path Changed to "),
                  !c.downloadFolder)
            << c.what;
        EXPECT_TRUE(log.Contains("[AssetBundleSystem] - Initialize with load type 'Network'")) << c.what;
        EXPECT_TRUE(log.Contains("[AssetBundleSystem] - Finish Loading AssetBundleManifest at frame "))
            << c.what;
    }
}

TEST_F(AssetBundleSystemTest, AMissingManifestReportsFalseAndKeepsTheOlderLoader) {
    auto* system = AssetBundleSystem::I();
    // Removed after the system was created, so the loader installed at creation still works once
    // Initialize has failed.
    std::filesystem::remove(Packaged() / "StandaloneLinux");
    Engine::LogCapture log;
    EXPECT_EQ(Initialize(system, std::nullopt), false);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[AssetBundleSystem] - Manifest Asset Loading Failed!"));
    EXPECT_EQ(UiText(system), "ui.en");
}

TEST_F(AssetBundleSystemTest, TheVariantTablePicksRequestedVariantsInManifestOrder) {
    // The manifest lists ui.en before ui.ja. With {"fr"} nothing matches and the first one met,
    // ui.en, is taken. With both requested, ui.ja wins in either order, so the order of the
    // request does not count.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"ja"}, "ui.ja"}, {{"fr"}, "ui.en"}, {{"en", "ja"}, "ui.ja"}, {{"ja", "en"}, "ui.ja"}};
    for (const auto& [variants, chosen] : cases) {
        AssetLoader loader(Dir(Packaged()), ManifestOf(records), std::nullopt);
        EXPECT_TRUE(loader.SetVariants(variants));
        EXPECT_EQ(loader.RemapVariantName("ui"), chosen) << variants.size();
        EXPECT_EQ(loader.RemapVariantName("base"), "base");
    }
    // The third argument limits the variants that can be chosen. Asking for ja is refused with
    // false, and the earlier choice of en stays in force.
    AssetLoader onlyEn(Dir(Packaged()), ManifestOf(records), std::vector<std::string>{"en"});
    EXPECT_TRUE(onlyEn.SetVariants({"en"}));
    EXPECT_FALSE(onlyEn.SetVariants({"ja"}));
    EXPECT_EQ(onlyEn.RemapVariantName("ui"), "ui.en");
}

TEST_F(AssetBundleSystemTest, SwitchingTheVariantClosesTheOpenBundleAndOpensTheOtherNext) {
    auto* system = AssetBundleSystem::I();
    ASSERT_EQ(Initialize(system, std::string("en")), true);
    EXPECT_EQ(UiText(system), "ui.en");
    EXPECT_TRUE(AssetBundleMonitor::LoadedAB().count("ui.en"));
    // The switch closes ui.en at once, with no tick between; ui.ja opens only at the next load.
    system->SetLocaleVariant(std::string("ja"));
    EXPECT_FALSE(AssetBundleMonitor::LoadedAB().count("ui.en"));
    EXPECT_TRUE(AssetBundleMonitor::LoadedAB().count("base"));  // the dependency stays open
    EXPECT_EQ(UiText(system), "ui.ja");
}

TEST_F(AssetBundleSystemTest, AssetNamesMarksAndUnusedBundles) {
    auto* system = AssetBundleSystem::I();
    // The asset path "Assets/Art/Hero.png" is reported without folder and extension.
    EXPECT_EQ(system->GetAllAssetNames("art"), std::vector<std::string>{"Hero"});
    ASSERT_TRUE(system->Load<Engine::Texture2D>("art", "Hero"));
    ASSERT_TRUE(system->Load<Engine::TextAsset>("ui", "ui.en"));
    // Loading marks a bundle under the name that was asked for, "ui", not under the variant
    // "ui.en".
    EXPECT_EQ(system->MarkedAssetBundles(), (std::set<std::string>{"art", "ui"}));
    // Clears both marks, so that only ui is marked again. The unload then closes art but keeps
    // base, which has no mark and stays as a dependency of ui.
    system->ResetAssetBundleReferences();
    system->MarkAssetBundle("ui");
    system->UnloadUnusedAssetBundles();
    EXPECT_FALSE(AssetBundleMonitor::LoadedAB().count("art"));
    EXPECT_TRUE(AssetBundleMonitor::LoadedAB().count("ui.en"));
    EXPECT_TRUE(AssetBundleMonitor::LoadedAB().count("base"));
    Engine::LogCapture log;
    // The art bundle was closed above and is opened again here, so this error is about the asset,
    // while the one for "nothing" is about the bundle.
    EXPECT_FALSE(system->Load<Engine::Texture2D>("art", "Villain"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "[AssetLoader] - Load asset 'Villain' from AssetBundle 'art' failed."));
    EXPECT_FALSE(system->Load<Engine::Texture2D>("nothing", "Hero"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[AssetLoader] - Load AssetBundle 'nothing' failed."));
}

TEST_F(AssetBundleSystemTest, AsyncLoadsCallBackOnceAndWithoutALoaderAtOnce) {
    auto* system = AssetBundleSystem::I();
    std::vector<AssetPtr> got;
    system->StartCoroutine(
        system->LoadAssetAsync("art", "Hero", "Texture2D", [&](AssetPtr a) { got.push_back(a); }));
    ASSERT_TRUE(TickUntil([&] { return !got.empty(); }));
    EXPECT_TRUE(std::dynamic_pointer_cast<Engine::Texture2D>(got.front()));
    // One more frame gives a second callback the chance to show itself.
    world().Tick();
    EXPECT_EQ(got.size(), 1u);

    system->SetAssetLoader(nullptr);
    bool called = false;
    // Without a loader the callback runs inside the call with a null asset, and the returned
    // routine is empty, so there is nothing to start.
    auto routine = system->LoadAssetAsync("art", "Hero", "Texture2D", [&](AssetPtr a) { called = !a; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(routine);
}

}  // namespace
