/*
 * Runs the bundle download service against a loopback HTTP server and checks the files, catalogs,
 * saved version and log lines that it leaves behind. The usual path is to serve a set of bundles,
 * request the catalog, prepare a list of requests and then download it while the world ticks. That
 * order matters, because the preparation compares the catalog just fetched with the local one, and
 * the download works through the prepared list. Tests for failures replace single server replies
 * after the normal set has been served, and then look at what was kept and what was not.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/framework/AssetBundle/BundleVersionFixture.h"

using namespace Basalt::AssetBundle;
using TarnTest::LoopbackReply;
using TarnTest::PackedBundle;

namespace {

class AssetBundleDownloadServiceTest : public TarnTest::BundleVersionFixture {
protected:
    // Covers stages 0, 1 and 3, two variants of one bundle, and sizes that all differ, so ordering
    // by size has one possible result. Tests change entries by index, 1 for "ui.en" and 3 for
    // "scenes/hall", so new entries belong at the end.
    std::vector<PackedBundle> Version() const {
        return {{"common/base", 0, std::string(300, 'b')},
                {"ui.en", 0, std::string(200, 'e')},
                {"ui.ja", 0, std::string(250, 'j')},
                {"scenes/hall", 1, std::string(900, 'h')},
                {"later", 3, std::string(50, 'l')}};
    }
    // Returns the names in queue order, so a comparison also checks which file would be started
    // first.
    static std::vector<std::string> RequestNames(const Service* s) {
        std::vector<std::string> names;
        for (const auto& r : s->Requests()) names.push_back(r.AssetBundleName());
        return names;
    }
};

}  // namespace

TEST_F(AssetBundleDownloadServiceTest, ProcessorCountSetsTheWindow) {
    // The window follows the processor count but stays between 2 and 10: one processor still gives
    // 2, and both 16 and 32 give 10.
    for (auto [processors, window] : std::vector<std::pair<int, int>>{{1, 2}, {4, 4}, {16, 10}, {32, 10}}) {
        NewProcess();
        EXPECT_EQ(MakeService(processors)->MaxDownloadRequest(), window) << processors;
    }
}

TEST_F(AssetBundleDownloadServiceTest, FullDownloadStoresEveryFileTheCatalogAndTheVersion) {
    Serve(Version());
    Engine::LogCapture log;
    Service* s = MakeService();
    ASSERT_EQ(RequestCatalog(s), true);
    // FirstDownload takes in stages 0 and 1, so "later" at stage 3 stays out. Of the two "ui"
    // variants only the one asked for is listed.
    ASSERT_TRUE(s->PrepareDownload(AssetBundlePackageType::FirstDownload, {"ja"}));
    // Largest first; the manifest request (size 0) last; no other variant, no later stage.
    EXPECT_EQ(RequestNames(s),
              (std::vector<std::string>{"scenes/hall", "common/base", "ui.ja", "StandaloneLinux"}));
    // 900 + 300 + 250, with the manifest adding 0.
    EXPECT_EQ(s->FetchDownloadSize(), 1450.0f);
    for (const auto& r : s->Requests()) EXPECT_EQ(r.LoadType(), AssetBundleLoadType::Network);

    Run run = Download(s);
    EXPECT_EQ(run.outcome, true);
    ASSERT_FALSE(run.progress.empty());
    for (float p : run.progress) EXPECT_LE(p, 1.0f);
    EXPECT_EQ(run.progress.back(), 1.0f);
    // The amount counts files, so the manifest is included here although it adds nothing to the
    // size.
    EXPECT_EQ(run.lastAmount, 4);
    EXPECT_EQ(Stored("scenes/hall"), std::string(900, 'h'));
    EXPECT_EQ(Stored("ui.ja"), std::string(250, 'j'));
    EXPECT_EQ(Stored("StandaloneLinux"), "manifest of v1");
    EXPECT_FALSE(Stored("ui.en"));
    // The local catalog holds the three records in the order they finished, never the manifest.
    AssetBundleCatalogs local;
    local.Load(*Stored("catalog.txt"));
    EXPECT_EQ(local.Count(), 3);
    EXPECT_FALSE(local.Contains("StandaloneLinux"));
    EXPECT_TRUE(local.Contains("scenes/hall"));
    EXPECT_FALSE(Engine::FileSystem::Exists("BundleCache/scenes/hall"));  // the cache entry dropped
    EXPECT_EQ(AssetBundleConfig::SavedAssetVersion(), "v1");
    // The variants given to PrepareDownload are saved along with the version once the download has
    // finished.
    EXPECT_EQ(AssetBundleConfig::SavedAssetVariants(), std::vector<std::string>{"ja"});
    EXPECT_EQ(s->DownloadingAssetBundleName(), "");
    EXPECT_FALSE(s->IsDownloading());

    const std::string url = server.Url("/") + "v1/StandaloneLinux/";
    // The messages stop before the frame number, which differs between runs, so only their fixed
    // part is matched.
    for (const std::string& line :
         {"[AssetBundleDownloadService] - AssetBundle Download URL: " + url,
          std::string("[AssetBundleDownloadService] - Start downloading AssetBundle Catalog at frame "),
          std::string("[AssetBundleDownloadService] - Finish downloading AssetBundle Catalog at frame "),
          std::string("[AssetBundleDownloadService] - Start download AssetBundle at frame "),
          std::string("[AssetBundleDownloadService] - Start downloading file 'ui.ja' at frame "),
          std::string("[AssetBundleDownloadService] - Finish downloading file 'StandaloneLinux' at frame "),
          std::string("[AssetBundleDownloadService] - Finish download AssetBundle at frame ")})
        EXPECT_TRUE(log.Contains(Engine::LogType::Log, line)) << line;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(AssetBundleDownloadServiceTest, StoredRecordsAreSkippedByCrcAndChangedOnesFetched) {
    Serve(Version());
    Service* s = MakeService();
    ASSERT_EQ(RequestCatalog(s), true);
    // The Future stage with both variants covers all five bundles, which leaves a full local
    // catalog for the second half.
    ASSERT_TRUE(s->PrepareDownload(AssetBundlePackageType::Future, {"en", "ja"}));
    ASSERT_EQ(Download(s).outcome, true);

    // A new process: the same catalog asks only for the manifest; a changed bundle is fetched again.
    NewProcess();
    auto changed = Version();
    // The other bytes give "ui.en" another CRC in the v2 catalog. The remaining four still match
    // their stored records and are skipped.
    changed[1].bytes = std::string(210, 'E');
    Serve(changed, "v2");
    s = MakeService();
    ASSERT_EQ(RequestCatalog(s, AssetBundleLoadType::Network, "v2"), true);
    ASSERT_TRUE(s->PrepareDownload(AssetBundlePackageType::Future, {"en", "ja"}));
    // The manifest has no record in the local catalog, so there is nothing to skip it by and it is
    // asked for each time.
    EXPECT_EQ(RequestNames(s), (std::vector<std::string>{"ui.en", "StandaloneLinux"}));
    ASSERT_EQ(Download(s).outcome, true);
    EXPECT_EQ(Stored("ui.en"), std::string(210, 'E'));
    EXPECT_EQ(AssetBundleConfig::SavedAssetVersion(), "v2");
}

TEST_F(AssetBundleDownloadServiceTest, VariantsAndBundlesNoLongerListed) {
    std::vector<PackedBundle> bundles = {
        {"ui.en", 0, "en"}, {".hidden", 0, "dot"}, {"fonts/set.ja", 0, "ja"}};
    Serve(bundles);
    Service* s = MakeService();
    ASSERT_EQ(RequestCatalog(s), true);
    // With no variants asked for, "ui.en" and "fonts/set.ja" are both left out.
    ASSERT_TRUE(s->PrepareDownload(AssetBundlePackageType::Initial, {}));
    // A name that starts with "." has no variant.
    EXPECT_EQ(RequestNames(s), (std::vector<std::string>{".hidden", "StandaloneLinux"}));
    // A second preparation replaces the list of the first. ".hidden" comes first because its 3
    // bytes are more than the 2 of "fonts/set.ja".
    ASSERT_TRUE(s->PrepareDownload(AssetBundlePackageType::Initial, {"ja"}));
    EXPECT_EQ(RequestNames(s), (std::vector<std::string>{".hidden", "fonts/set.ja", "StandaloneLinux"}));
    ASSERT_EQ(Download(s).outcome, true);
    EXPECT_EQ(Stored("fonts/set.ja"), "ja");

    // The next version drops a bundle: its file and record go at the catalog request.
    Serve({{".hidden", 0, "dot"}}, "v2");
    ASSERT_EQ(RequestCatalog(s, AssetBundleLoadType::Network, "v2"), true);
    EXPECT_FALSE(Stored("fonts/set.ja"));
    EXPECT_FALSE(s->LocalCatalogs().Contains("fonts/set.ja"));
    // Names already in the local catalog and repeats are dropped while the input order is kept, so
    // the second "x" disappears.
    EXPECT_EQ(s->GetLocalNotExistBundleNames({"x", ".hidden", "x", "fonts/set.ja"}),
              (std::vector<std::string>{"x", "fonts/set.ja"}));
    EXPECT_TRUE(s->GetLocalNotExistBundleNames({}).empty());
}

TEST_F(AssetBundleDownloadServiceTest, AFinishedRequestMakesRoomInTheSamePass) {
    // The delay keeps this transfer open while "quick" finishes. "quick" is larger, so it is at
    // the front of the queue.
    server.Reply("GET", "/v1/StandaloneLinux/slow",
                 LoopbackReply::Of(200, std::string(500, 's')).Delay(std::chrono::seconds(3)));
    server.Reply("GET", "/v1/StandaloneLinux/quick", LoopbackReply::Of(200, std::string(600, 'q')));
    server.Reply("GET", "/v1/StandaloneLinux/third", LoopbackReply::Of(200, std::string(10, 't')));
    server.Reply("GET", "/v1/StandaloneLinux/catalog.txt",
                 LoopbackReply::Of(200, CatalogText({{"slow", 0, std::string(500, 's')},
                                                     {"quick", 0, std::string(600, 'q')},
                                                     {"third", 0, std::string(10, 't')}})));
    // One processor gives a window of two, so "third" has to wait for a free place.
    Service* s = MakeService(1);
    ASSERT_EQ(RequestCatalog(s), true);
    ASSERT_TRUE(s->PrepareDownload(AssetBundlePackageType::Initial, {}));
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    // The test works on its own copy of the list and calls ProcessRequest by hand, so it can look
    // at the state between two passes.
    std::vector<RequestSet> requests = s->Requests();
    requests.pop_back();  // three bundles, no manifest
    // Three files of 600 + 500 + 10 bytes.
    DownloadProgress progress(3, 1110);
    Engine::LogCapture log;
    ASSERT_TRUE(s->ProcessRequest(requests, progress));
    EXPECT_TRUE(requests[0].Request && requests[1].Request);
    EXPECT_FALSE(requests[2].Request);
    ASSERT_TRUE(TickUntil([&] { return requests[0].Request->IsDone(); }));  // "quick", the largest
    // This single pass has to take "quick" out and start "third". If it only did the first, a
    // place in the window would stay empty until the next pass. "slow" moves to index 0 and
    // "third" to index 1.
    ASSERT_TRUE(s->ProcessRequest(requests, progress));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].AssetBundleName(), "third");
    EXPECT_TRUE(requests[1].Request);
    EXPECT_EQ(progress.DownloadedAssetAmount(), 1);
    EXPECT_TRUE(log.Contains("Start downloading file 'third'"));
    // Ends the transfers still open, so the test need not wait out the three seconds of "slow".
    for (auto& r : requests) r.Request->Abort();
}

TEST_F(AssetBundleDownloadServiceTest, AFailedFileAbortsTheRestAndALaterPreparationAsksOnlyForWhatIsMissing) {
    auto bundles = Version();
    Serve(bundles);
    // These replies must come after Serve(), since they take the place of the ones it registered.
    server.Reply("GET", "/v1/StandaloneLinux/ui.en", LoopbackReply::Of(404));
    // The delay makes sure that "common/base" is still under way when "ui.en" fails, so there is a
    // transfer to abort.
    server.Reply("GET", "/v1/StandaloneLinux/common/base",
                 LoopbackReply::Of(200, bundles[0].bytes).Delay(std::chrono::seconds(3)));
    Service* s = MakeService(2);
    ASSERT_EQ(RequestCatalog(s), true);
    ASSERT_TRUE(s->PrepareDownload(AssetBundlePackageType::Initial, {"en"}));
    EXPECT_EQ(RequestNames(s), (std::vector<std::string>{"common/base", "ui.en", "StandaloneLinux"}));
    Engine::LogCapture log;
    Run run = Download(s);
    EXPECT_EQ(run.outcome, false);
    EXPECT_TRUE(log.Contains(
        Engine::LogType::Error,
        "[AssetBundleDownloadService] - Download failed for file ui.en with error: HTTP status 404"));
    // A failed run also empties the prepared list, so a retry has to start with PrepareDownload
    // and not with StartDownload.
    EXPECT_TRUE(s->Requests().empty());
    EXPECT_FALSE(s->IsDownloading());
    EXPECT_FALSE(Stored("common/base"));
    EXPECT_EQ(AssetBundleConfig::SavedAssetVersion(), std::nullopt);

    // The server mends; "common/base" was never stored, so both are asked for again.
    Serve(bundles);
    ASSERT_TRUE(s->PrepareDownload(AssetBundlePackageType::Initial, {"en"}));
    ASSERT_EQ(Download(s).outcome, true);
    ASSERT_TRUE(s->PrepareDownload(AssetBundlePackageType::FirstDownload, {"en"}));
    // The stage 0 files are now stored, so moving up to FirstDownload adds only the stage 1 bundle
    // and the manifest.
    EXPECT_EQ(RequestNames(s), (std::vector<std::string>{"scenes/hall", "StandaloneLinux"}));
}

TEST_F(AssetBundleDownloadServiceTest, StartDownloadWithNothingPreparedOrWhileRunning) {
    Serve(Version());
    // The delay keeps the first download running while the second start and the catalog request
    // are tried.
    server.Reply("GET", "/v1/StandaloneLinux/scenes/hall",
                 LoopbackReply::Of(200, std::string(900, 'h')).Delay(std::chrono::milliseconds(300)));
    Service* s = MakeService();
    std::optional<bool> first;
    s->StartDownload([&](bool ok) { first = ok; }, [](const IDownloadProgress&) {});
    EXPECT_EQ(first, true);  // nothing prepared: done at once

    ASSERT_EQ(RequestCatalog(s), true);
    ASSERT_TRUE(s->PrepareDownload(AssetBundlePackageType::FirstDownload, {}));
    std::optional<bool> running, second;
    s->StartDownload([&](bool ok) { running = ok; }, [](const IDownloadProgress&) {});
    EXPECT_TRUE(s->IsDownloading());
    Engine::LogCapture log;
    s->StartDownload([&](bool ok) { second = ok; }, [](const IDownloadProgress&) {});
    // The refused call reports false through its own callback before it returns; the callback of
    // the running download is left alone.
    EXPECT_EQ(second, false);
    EXPECT_TRUE(log.Contains(
        Engine::LogType::Error,
        "[AssetBundleDownloadService] - DownloadService either not initialized or already downloading"));
    // A catalog request is refused while the download runs.
    std::optional<bool> catalog;
    s->StartCoroutine(s->DownloadCatalogs({server.Url("/"), "v1", AssetBundleLoadType::Network},
                                          [&](bool ok) { catalog = ok; }));
    // No tick lies between the start of the coroutine and this check, so the refusal must come
    // before its first wait.
    EXPECT_EQ(catalog, false);
    EXPECT_TRUE(log.Contains("AssetBundles are already downloading. Aborting initialization request"));
    ASSERT_TRUE(TickUntil([&] { return running.has_value(); }));
    // The two refused calls must not disturb the download that was already running.
    EXPECT_EQ(running, true);
}

TEST_F(AssetBundleDownloadServiceTest, ProgressIsZeroWhenEverySizeIsZero) {
    DownloadProgress none(3, 0);
    none.OnFinish(0);
    none.ProgressAssetSize = 5;
    // With a total of 0 a plain division would give no usable number, so the progress stays 0 even
    // with 5 bytes in flight.
    EXPECT_EQ(none.Progress(), 0.0f);
    DownloadProgress some(2, 100);
    some.OnFinish(100);
    some.ProgressAssetSize = 40;  // an in-flight share past the total never shows above 1
    // 100 finished and 40 in flight make 140 of 100. The ratio is held at 1, while
    // DownloadedAssetSize() reports the sum as it is.
    EXPECT_EQ(some.Progress(), 1.0f);
    EXPECT_EQ(some.DownloadedAssetSize(), 140.0f);
}

TEST_F(AssetBundleDownloadServiceTest, PackagedCopyReadsTheFolderAndRecordsNoVersion) {
    auto bundles = Version();
    Package(bundles);
    Serve(bundles);
    Service* s = MakeService();
    // A streaming request fills only the packaged catalog; the remote one stays null until a
    // network request succeeds.
    ASSERT_EQ(RequestCatalog(s, AssetBundleLoadType::Streaming), true);
    ASSERT_NE(s->StreamingCatalogs(), nullptr);
    EXPECT_EQ(s->RemoteCatalogs(), nullptr);
    // The list is narrowed twice, by the "ui" name and by the "ja" variant, which leaves one
    // bundle and the manifest.
    ASSERT_TRUE(
        s->PrepareLoadFromStreaming(AssetBundlePackageType::Initial, std::vector<std::string>{"ui"}, {"ja"}));
    EXPECT_EQ(RequestNames(s), (std::vector<std::string>{"ui.ja", "StandaloneLinux"}));
    ASSERT_EQ(Download(s).outcome, true);
    EXPECT_EQ(Stored("ui.ja"), std::string(250, 'j'));
    EXPECT_EQ(Stored("StandaloneLinux"), "packaged manifest");  // from the URL of the last catalog request
    // Files taken from the pack say nothing about a server version, so none is saved.
    EXPECT_EQ(AssetBundleConfig::SavedAssetVersion(), std::nullopt);

    // A remote catalog beside the packaged one: records with the packaged CRC come from the pack.
    auto remote = bundles;
    // With new bytes "scenes/hall" no longer has the packaged CRC and must come from the server.
    // "common/base" is the same in both, so the packaged copy will do.
    remote[3].bytes = std::string(901, 'H');
    Serve(remote);
    ASSERT_EQ(RequestCatalog(s), true);
    ASSERT_TRUE(s->PrepareDownload(AssetBundlePackageType::FirstDownload, {"ja"}));
    std::map<std::string, AssetBundleLoadType> types;
    for (const auto& r : s->Requests()) types[r.AssetBundleName()] = r.LoadType();
    EXPECT_EQ(types["scenes/hall"], AssetBundleLoadType::Network);
    EXPECT_EQ(types["common/base"], AssetBundleLoadType::Streaming);
    // "ui.ja" was stored in the first half, so it needs no request. count() is used because
    // looking it up with [] would insert an entry.
    EXPECT_FALSE(types.count("ui.ja"));
    ASSERT_EQ(Download(s).outcome, true);
    EXPECT_EQ(Stored("scenes/hall"), std::string(901, 'H'));
    EXPECT_EQ(AssetBundleConfig::SavedAssetVersion(), "v1");
}

TEST_F(AssetBundleDownloadServiceTest, UnsafeNamesAreRefusedAndNeverTouched) {
    // The file lies one level above the download folder, exactly where "../keep.txt" leads from
    // there. It must exist before the catalog request, which removes local bundles that the server
    // no longer lists.
    std::ofstream(data.Path() / "keep.txt") << "precious";
    // A local catalog naming a file outside the download folder.
    ASSERT_TRUE(Engine::FileSystem::WriteText("AssetBundles/catalog.txt",
                                              CatalogText({{"../keep.txt", 0, "x"}, {"fine", 0, "f"}})));
    // The refused names hold a parent step, an empty segment, a leading slash, a backslash, a
    // drive colon, a "." segment or a control character. "fine" and "ok/name" are the two plain
    // ones.
    std::vector<PackedBundle> bundles = {{"fine", 0, "f"},  {"../escape", 0, "e"}, {"a//b", 0, "e"},
                                         {"/abs", 0, "e"},  {"a\\b", 0, "e"},      {"C:x", 0, "e"},
                                         {"a/./b", 0, "e"}, {"tab\there", 0, "e"}, {"ok/name", 0, "o"}};
    Serve(bundles);
    Engine::LogCapture log;
    Service* s = MakeService();
    ASSERT_EQ(RequestCatalog(s), true);
    EXPECT_EQ(std::ifstream(data.Path() / "keep.txt").rdbuf() != nullptr, true);
    std::string kept;
    std::getline(std::ifstream(data.Path() / "keep.txt"), kept);
    EXPECT_EQ(kept, "precious");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Refused AssetBundle name that is not a plain relative path: '../keep.txt'"));
    ASSERT_TRUE(s->PrepareDownload(AssetBundlePackageType::Initial, {}));
    EXPECT_EQ(RequestNames(s), (std::vector<std::string>{"ok/name", "StandaloneLinux"}));  // "fine" is stored
    // The tab appears in escaped form, so a control character from a catalog does not reach the
    // log as it is.
    EXPECT_TRUE(log.Contains("'tab\\x09here'"));
    ASSERT_EQ(Download(s).outcome, true);
    // The refusal happens before a request is made: the server must not have seen the name, and
    // nothing may be written outside the folder.
    for (const auto& r : server.Received()) EXPECT_EQ(r.path.find("escape"), std::string::npos) << r.path;
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "escape"));
    EXPECT_FALSE(std::filesystem::exists("/abs"));
}

TEST_F(AssetBundleDownloadServiceTest, BadCatalogsAndFailedRequestsChangeNoSet) {
    Serve(Version());
    Service* s = MakeService();
    ASSERT_EQ(RequestCatalog(s), true);
    ASSERT_EQ(s->RemoteCatalogs()->Count(), 5);
    Engine::LogCapture log;
    // The first record is complete and the second has an unreadable stage, so the parse stops with
    // one record already read. The count of 5 below shows that this partial result never replaces
    // the current catalog.
    server.Reply("GET", "/v2/StandaloneLinux/catalog.txt",
                 LoopbackReply::Of(200, "a\n0\n00112233445566778899aabbccddeeff\n1\n1\nb\nx\n00\n1\n1\n"));
    EXPECT_EQ(RequestCatalog(s, AssetBundleLoadType::Network, "v2"), false);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "[AssetBundleDownloadService] - AssetBundle Catalog could not be read: "));
    EXPECT_EQ(RequestCatalog(s, AssetBundleLoadType::Network, "v3"), false);  // 404
    EXPECT_TRUE(log.Contains(
        Engine::LogType::Error,
        "[AssetBundleDownloadService] - AssetBundle Catalog download failed with error: HTTP status 404"));
    EXPECT_EQ(s->RemoteCatalogs()->Count(), 5);
    // A catalog request alone saves no version; that takes a finished download.
    EXPECT_EQ(AssetBundleConfig::SavedAssetVersion(), std::nullopt);
}

TEST_F(AssetBundleDownloadServiceTest, AStalledServerOrAWrongCrcEndsTheDownloadAsAFailure) {
    auto bundles = Version();
    // The CRC is changed only in the catalog. The transfer itself succeeds, so the failure has to
    // come from the check on the received bytes.
    bundles[3].crc = 12345;  // scenes/hall arrives whole but does not match
    Serve(bundles);
    // One second of low speed is enough to give up, which keeps the stalled reply from holding up
    // the test.
    Service::TransferOptions().lowSpeedSeconds = 1;
    server.Reply("GET", "/v1/StandaloneLinux/common/base",
                 LoopbackReply::Of(200, bundles[0].bytes).Stall(10));
    Service* s = MakeService(1);
    ASSERT_EQ(RequestCatalog(s), true);
    Engine::LogCapture log;
    // The Initial stage leaves out "scenes/hall", so the stall is the failure seen here and the
    // wrong CRC waits for the next preparation.
    ASSERT_TRUE(s->PrepareDownload(AssetBundlePackageType::Initial, {}));
    EXPECT_EQ(Download(s).outcome, false);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Download failed for file common/base with error: "));
    ASSERT_TRUE(s->PrepareDownload(AssetBundlePackageType::FirstDownload, {}));
    // At 900 bytes "scenes/hall" is first in the queue, so its CRC is checked before the stalled
    // "common/base" runs into its limit again.
    ASSERT_EQ(RequestNames(s).front(), "scenes/hall");
    EXPECT_EQ(Download(s).outcome, false);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Download failed for file scenes/hall with error: CRC mismatch"));
    EXPECT_FALSE(Stored("scenes/hall"));
    // The rejected bytes must leave the cache as well, or a later attempt could pick them up
    // again.
    EXPECT_FALSE(Engine::FileSystem::Exists("BundleCache/scenes/hall"));
}

TEST_F(AssetBundleDownloadServiceTest, ClearingTheCachesEmptiesTheFolderAndTheVersion) {
    Serve(Version());
    Service* s = MakeService();
    ASSERT_EQ(RequestCatalog(s), true);
    ASSERT_TRUE(s->PrepareDownload(AssetBundlePackageType::Initial, {}));
    ASSERT_EQ(Download(s).outcome, true);
    ASSERT_TRUE(Stored("common/base"));
    s->ClearDownloadCaches();
    EXPECT_FALSE(Stored("common/base"));
    // The catalog file is written back empty and not deleted, so Stored() returns an empty text
    // and not a missing value.
    EXPECT_EQ(Stored("catalog.txt"), "");
    EXPECT_EQ(s->LocalCatalogs().Count(), 0);
    EXPECT_EQ(AssetBundleConfig::SavedAssetVersion(), std::nullopt);
    // Clearing drops the version but not this flag, which still says that a download has once been
    // completed.
    EXPECT_TRUE(AssetBundleConfig::AnyAssetBundleDownloaded());
}
