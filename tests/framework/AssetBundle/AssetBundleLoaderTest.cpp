/*
 * Checks AssetBundleLoader and AssetBundleMonitor against real bundle files in a temporary folder.
 * The tests build loaders mostly from one set of manifest records, load by name, and read the
 * outcome from the bundle's text, the count of open bundles and the monitor's tables. An async
 * load that has files to open stays pending until the world ticks or Wait forces it, so the place
 * of a Tick decides what may be expected. Later tests bring in names that point outside the
 * folder, a running download and an unload issued from inside a pending load.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/AssetBundle/AssetBundleLoader.h"
#include "tests/framework/AssetBundle/BundleFolderFixture.h"

using namespace Basalt::AssetBundle;
using TarnTest::ManifestRecord;

namespace {

class AssetBundleLoaderTest : public TarnTest::BundleFolderFixture {
protected:
    // x -> a -> b -> a (a cycle), solo alone, ui in two variants over base.
    const std::vector<ManifestRecord> records{{"x", {"a"}},        {"a", {"b"}},         {"b", {"a"}},
                                              {"solo", {}},        {"base", {}},         {"ui.en", {"base"}},
                                              {"ui.ja", {"base"}}, {"broken", {"gone"}}, {"gone", {}}};

    // The file of "gone" is left out while its record stays in the manifest, so "broken" has a
    // dependency that is known by name but cannot be opened.
    AssetBundleLoaderTest() { WriteFolder(bundles.Path(), records, {"gone"}); }

    // The selector captures this and reads m_variant at each call, so a test can change the
    // variant after the loader is built. A second MakeLoader call changes it for earlier loaders
    // of the same test too.
    std::unique_ptr<AssetBundleLoader> MakeLoader(std::string variant = "en") {
        m_variant = std::move(variant);
        return std::make_unique<AssetBundleLoader>(
            Dir(bundles.Path()), ManifestOf(records),
            [this](const std::string& base) -> std::optional<std::string> {
                if (base == "ui") return "ui." + m_variant;
                return std::nullopt;
            });
    }
    std::string m_variant;
};

TEST_F(AssetBundleLoaderTest, ACycleOpensEachBundleOnce) {
    auto loader = MakeLoader();
    auto deps = loader->GetAllDependencies(loader->GetEntry("x"));
    // The walk goes x, a, b and meets a again; a is listed once and x itself is left out.
    ASSERT_EQ(deps.size(), 2u);
    EXPECT_EQ(deps[0]->AssetBundleName(), "a");
    EXPECT_EQ(deps[1]->AssetBundleName(), "b");
    auto x = loader->Load("x");
    EXPECT_EQ(TextOf(x), "x");
    // Three opens: x and its two dependencies, in spite of the cycle.
    EXPECT_EQ(Engine::AssetBundle::OpenCount(), 3);
    EXPECT_EQ(TextOf(loader->GetEntry("a")->AssetBundle), "a");
    EXPECT_EQ(TextOf(loader->GetEntry("b")->AssetBundle), "b");
}

TEST_F(AssetBundleLoaderTest, UnknownNamesAndMissingFilesGiveNone) {
    auto loader = MakeLoader();
    Engine::LogCapture log;
    EXPECT_FALSE(loader->Load("nothing"));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "[AssetBundleLoader] - Unknown AssetBundle name. nothing"));
    EXPECT_FALSE(loader->LoadAsync("nothing").Result());
    // broken depends on a bundle whose file is missing: none, and the monitor forgets it.
    EXPECT_FALSE(loader->Load("broken"));
    EXPECT_FALSE(AssetBundleMonitor::LoadedAB().count("gone"));
}

TEST_F(AssetBundleLoaderTest, TwoAsyncLoadsShareOneResultAndALaterSyncLoadOpensNothing) {
    auto loader = MakeLoader();
    auto first = loader->LoadAsync("ui");
    auto second = loader->LoadAsync("ui");
    EXPECT_FALSE(first.IsCompleted());
    // Asking opens no file yet; both requests wait for the next frame.
    EXPECT_EQ(Engine::AssetBundle::OpenCount(), 0);
    BundlePtr told;
    first.OnCompleted([&](const BundlePtr& b) { told = b; });
    world().Tick();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(told, first.Result());
    EXPECT_EQ(TextOf(told), "ui.en");
    EXPECT_EQ(Engine::AssetBundle::OpenCount(), 2);  // ui.en and base
    // The sync load hands back the very pointer the async loads produced, and the open count below
    // stays at 2.
    EXPECT_EQ(loader->Load("ui"), told);
    EXPECT_EQ(Engine::AssetBundle::OpenCount(), 2);
}

TEST_F(AssetBundleLoaderTest, AsyncLoadOfAnOpenChainCompletesAtOnceAndWaitForcesThePending) {
    auto loader = MakeLoader();
    auto pending = loader->LoadAsync("x");
    EXPECT_FALSE(pending.IsCompleted());
    EXPECT_EQ(TextOf(pending.Wait()), "x");  // forced: no frame needed
    // A second loader has entries of its own, so the pending load of x plays no part in what
    // follows. Its sync load opens solo first, which leaves the async load nothing to wait for.
    auto again = MakeLoader();
    ASSERT_TRUE(again->Load("solo"));
    auto ready = again->LoadAsync("solo");
    EXPECT_TRUE(ready.IsCompleted());
    EXPECT_EQ(TextOf(ready.Result()), "solo");
}

TEST_F(AssetBundleLoaderTest, UnloadKeepsDependenciesAndSafeUnloadKeepsWhatIsNamed) {
    auto loader = MakeLoader();
    auto x = loader->Load("x");
    auto text = x->LoadAsset<Engine::TextAsset>("x");
    // Closes x alone. The handle held by the test stays valid as a pointer but reports that it is
    // not open, while a and b keep their bundles.
    loader->Unload("x");
    EXPECT_FALSE(loader->GetEntry("x")->AssetBundle);
    EXPECT_FALSE(x->IsOpen());
    EXPECT_EQ(text->text(), "x");  // objects loaded before stay
    EXPECT_TRUE(loader->GetEntry("a")->AssetBundle);
    EXPECT_TRUE(loader->GetEntry("b")->AssetBundle);

    loader->Load("solo");
    loader->Load("ui");
    // Open at this point are a, b, solo, ui.en and base. Naming "ui" also keeps base, because ui
    // depends on it, though base is not in the list.
    loader->SafeUnload({"ui"});
    EXPECT_TRUE(loader->GetEntry("ui")->AssetBundle);
    EXPECT_TRUE(loader->GetEntry("base")->AssetBundle);
    EXPECT_FALSE(loader->GetEntry("solo")->AssetBundle);
    EXPECT_FALSE(loader->GetEntry("a")->AssetBundle);

    loader->LoadAsync("x");  // pending: closing waits for it, then closes it
    loader->SafeUnload({});
    EXPECT_EQ(Engine::AssetBundle::OpenCount(), 0);
    EXPECT_TRUE(AssetBundleMonitor::LoadedAB().empty());
}

TEST_F(AssetBundleLoaderTest, AChangedVariantTakesEffectAtTheNextOpenOnly) {
    auto loader = MakeLoader("en");
    EXPECT_EQ(TextOf(loader->Load("ui")), "ui.en");
    // The selector now answers ui.ja, but the open bundle is returned without a change; only the
    // load after Unload picks up the new name.
    m_variant = "ja";
    EXPECT_EQ(TextOf(loader->Load("ui")), "ui.en");  // open: keeps its variant
    loader->Unload("ui");
    EXPECT_EQ(TextOf(loader->Load("ui")), "ui.ja");
    EXPECT_EQ(loader->GetEntry("ui")->AssetBundleNameWithVariant, "ui.ja");
}

TEST_F(AssetBundleLoaderTest, TheMonitorKeepsFirstLoadTimesAndOnlyOpenBundles) {
    auto loader = MakeLoader();
    // Moves the clock on before the request, so the 0.25 expected below can only be the time since
    // the request and not the time since the start, which would be 0.75.
    world().Tick(0.5f);
    auto r = loader->LoadAsync("solo");
    world().Tick(0.25f);
    ASSERT_TRUE(r.IsCompleted());
    ASSERT_TRUE(AssetBundleMonitor::AllUsedAB().count("solo"));
    // Taken as a copy, so the comparison at the end does not depend on what the later load does to
    // the table.
    const AssetBundleLoadInfo first = AssetBundleMonitor::AllUsedAB().at("solo");
    EXPECT_FLOAT_EQ(first.LoadTime, 0.25f);
    EXPECT_TRUE(AssetBundleMonitor::LoadedAB().count("solo"));
    loader->Unload("solo");
    EXPECT_FALSE(AssetBundleMonitor::LoadedAB().count("solo"));
    world().Tick(1.0f);
    loader->Load("solo");
    // The reload starts and ends within one frame, so the table of open bundles shows 0, while the
    // table of used bundles keeps the 0.25 and the start time of the first load.
    EXPECT_FLOAT_EQ(AssetBundleMonitor::LoadedAB().at("solo").LoadTime, 0.0f);
    EXPECT_FLOAT_EQ(AssetBundleMonitor::AllUsedAB().at("solo").StartTime, first.StartTime);
    EXPECT_FLOAT_EQ(AssetBundleMonitor::AllUsedAB().at("solo").LoadTime, 0.25f);
}

TEST_F(AssetBundleLoaderTest, AGroupWithOneFailingOpenCompletesWithNoneWhileTheOthersFinish) {
    auto loader = MakeLoader();
    auto r = loader->LoadAsync("broken");
    // The flag proves that the callback ran; without it the check inside the callback could be
    // skipped unnoticed.
    bool called = false;
    r.OnCompleted([&](const BundlePtr& b) {
        called = true;
        EXPECT_FALSE(b);
    });
    world().Tick();
    EXPECT_TRUE(called);
    EXPECT_FALSE(r.Result());
    // The group's result is empty because "gone" failed, yet the bundle's own file did open and
    // stays on its entry.
    EXPECT_EQ(TextOf(loader->GetEntry("broken")->AssetBundle), "broken");
}

// A name no selector or manifest should give, and a bundle still to be downloaded, open nothing.
TEST_F(AssetBundleLoaderTest, NamesOutsideTheFolderAreNeverOpened) {
    // A readable bundle really lies at the target, so the loads below cannot fail merely because
    // the file is absent.
    TarnTest::WriteFile(bundles.Path().parent_path() / "outside", TarnTest::TextBundle("outside"));
    AssetBundleLoader loader(Dir(bundles.Path()), ManifestOf(records),
                             [](const std::string&) -> std::optional<std::string> { return "../outside"; });
    Engine::LogCapture log;
    EXPECT_FALSE(loader.Load("solo"));
    EXPECT_FALSE(loader.LoadAsync("solo").Result());
    EXPECT_EQ(Engine::AssetBundle::OpenCount(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "not a plain relative path"));
    // A manifest naming a dependency outside the folder loses it before any path is built.
    const auto manifest = Engine::AssetBundleManifest::FromJson(
        R"({"AssetBundles": [{"name": "solo", "dependencies": ["../outside", "/abs/outside"]}]})",
        "manifest");
    // With no selector the names are used as they stand. Both listed dependencies are dropped, so
    // solo opens alone and the count is 1.
    AssetBundleLoader plain(Dir(bundles.Path()), manifest, nullptr);
    EXPECT_TRUE(plain.GetAllDependencies(plain.GetEntry("solo")).empty());
    EXPECT_EQ(TextOf(plain.Load("solo")), "solo");
    EXPECT_EQ(Engine::AssetBundle::OpenCount(), 1);
    EXPECT_FALSE(AssetBundleMonitor::AllUsedAB().count("../outside"));
    // The file lies beside the temporary folder, not in it, so the test removes it itself.
    std::filesystem::remove(bundles.Path().parent_path() / "outside");
}

TEST_F(AssetBundleLoaderTest, EveryBundleInFlightIsRefused) {
    using namespace std::chrono_literals;
    Serve({{"solo", 0, TarnTest::TextBundle("solo")}, {"x", 0, TarnTest::TextBundle("x")}});
    // The delay of 400 ms keeps both transfers running while the loads below are tried.
    server.Reply("GET", "/v1/StandaloneLinux/solo", TarnTest::LoopbackReply::Of(200, "s").Delay(400ms));
    server.Reply("GET", "/v1/StandaloneLinux/x", TarnTest::LoopbackReply::Of(200, "x").Delay(400ms));
    Service* s = MakeService();
    // Comparing the optional with true also fails when no answer came at all.
    ASSERT_EQ(RequestCatalog(s), true);
    ASSERT_TRUE(s->PrepareDownload(AssetBundlePackageType::FirstDownload, {}));
    std::optional<bool> done;
    s->StartDownload([&](bool ok) { done = ok; }, [](const IDownloadProgress&) {});
    world().Tick();
    ASSERT_TRUE(s->IsDownloading());
    auto loader = MakeLoader();
    Engine::LogCapture log;
    for (const char* name : {"solo", "x"}) {
        EXPECT_FALSE(loader->Load(name)) << name;
        EXPECT_FALSE(loader->LoadAsync(name).Result()) << name;
    }
    EXPECT_TRUE(log.Contains(
        Engine::LogType::Error,
        "[AssetBundleLoader] - Now downloading AssetBundles. AssetBundle load request is blocked."));
    EXPECT_TRUE(loader->Load("ui"));  // not part of the download
    // Stopping the download lifts the block; solo then opens from the loader's own folder, which
    // the download does not write to.
    s->StopDownload();
    EXPECT_TRUE(loader->Load("solo"));
}

TEST_F(AssetBundleLoaderTest, ClosingFromInsideThePendingLoadIsARecursiveRequest) {
    auto loader = MakeLoader();
    loader->LoadAsync("a");
    auto requestOfA = loader->GetEntry("a")->CreateRequest;
    ASSERT_TRUE(requestOfA);
    bool threw = false;
    // Added before the load of x joins the open of a, so it runs before x's group hears of a.
    requestOfA->AddCompleted([&] {
        // The exception is caught inside the callback, so it does not travel on through the load
        // that is completing.
        try {
            loader->Unload("x");
        } catch (const std::logic_error& e) {
            threw = std::string(e.what()) == "invalid recursive load request.";
        }
    });
    // Wait forces the open of a, whose callback asks to unload x. Closing x would have to wait for
    // the load of x that is already being forced, so the loader throws instead.
    loader->LoadAsync("x").Wait();
    EXPECT_TRUE(threw);
}

}  // namespace
