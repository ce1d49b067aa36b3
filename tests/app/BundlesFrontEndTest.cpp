/*
 * Runs the bundle download front end in this process and checks it through its exit code, its
 * transcript and the files it leaves on disk. A helper points the persistent data path at the
 * test's temporary folder, fills in the options and captures both output streams. One test takes
 * the bundles from the demo pack itself through a script of three runs, the other from a loopback
 * HTTP server that hands out the same files. The data folder carries the downloads from one run to
 * the next, so the order of runs within a test matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/BundlesFrontEnd.h"
#include "app/Options.h"
#include "engine/files/FileSystem.h"
#include "tests/TempFolder.h"
#include "tests/app/ExpectInOrder.h"
#include "tests/loopback/LoopbackServer.h"

namespace {

// The outcome of one front-end run. The members stand in the order in which RunBundles lists them
// in its braced return.
struct Ran {
    int rc;
    std::string out;
    std::string err;
};

Ran RunBundles(const TarnTest::TempFolder& data, const std::string& url, const std::string& script = {}) {
    Tarn::App::Options options;
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.bundles = url;
    if (!script.empty()) options.script = std::string(TARN_SOURCE_DIR) + "/content/demo/scripts/" + script;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = Tarn::App::RunBundles(options);
    // A braced initialiser is evaluated from left to right, so stdout is released first and stderr
    // second. Nothing between the capture and this line returns early, which would leave the
    // streams captured.
    return {rc, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

// Reads a bundle of the demo pack byte for byte; binary mode keeps the content unconverted. A file
// that cannot be opened gives an empty string, not an error.
std::string Packaged(const std::string& name) {
    std::ifstream in(std::string(TARN_SOURCE_DIR) + "/content/demo/AssetBundles/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// The demo script: a full run, a second that finds everything stored, a third for the other variant.
TEST(BundlesFrontEndTest, ThePackagedVersionIsDownloadedThenSkippedThenChangedVariant) {
    TarnTest::TempFolder data;
    // All three runs happen inside this one call and share the data folder. Run 1 requests six
    // files for English; run 2 requests StandaloneLinux again and nothing else, with size 0; run 3
    // switches to Japanese and requests just ui.ja and StandaloneLinux, since the bundles without
    // a variant are already stored.
    Ran r = RunBundles(data, "", "bundles.txt");
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(
        r.out,
        {"[Bundles] run 1: variant en", "[AssetBundleDownloadService] - AssetBundle Download URL: file://",
         "[Bundles] run 1: 6 requests (media, ui.en, common/base, common/props, scenes/hall/extras, "
         "StandaloneLinux)",
         "[AssetBundleDownloadService] - Finish download AssetBundle at frame",
         "[Bundles] run 1: download complete", "[Bundles] local catalog.txt:", "  ui.en",
         "[Bundles] sha256 ui.en ", "[Bundles] run 1 done",
         "[Bundles] run 2: 1 requests (StandaloneLinux), size 0", "[Bundles] run 2 done",
         "[Bundles] run 3: variant ja", "[Bundles] run 3: 2 requests (ui.ja, StandaloneLinux)",
         "[Bundles] sha256 ui.ja ", "[Bundles] run 3 done"});
    // After each download the version opens and the demo's assets load from it; the last opening
    // finds the Japanese download only and takes the packaged folder for English.
    ExpectInOrder(
        r.out,
        {"[Bundles] run 1 done",
         "[AssetBundleSystem] - Initialize with load type 'Network'",
         "[AssetBundleSystem] - Finish Loading AssetBundleManifest at frame",
         "[Bundles] opened the downloaded version for variant en",
         "[Bundles] open common/base",
         "[Bundles] open ui.en",
         "[Bundles] load ui/Banner.Texture2D: 96x48",
         "[Bundles] load ui/Greeting.TextAsset: \"Welcome to Tarn\"",
         "[Bundles] cache hit ui/Banner.Texture2D",
         "[Bundles] open media",
         "[Bundles] load media/Chime.AudioClip: 0.600 s",
         "[Bundles] load media/Intro.VideoClip: 3.000 s",
         "[ResourceSystem] - Loading AssetBundle 'Theme' has done from frame",
         "[Bundles] load media/Theme.AudioClip (asynchronous): 4.000 s",
         "[Bundles] resources: templates Lantern, Compass, Key; sprites 1 to 3 found",
         "[ResourceSystem] - Failed to load asset 'BundleDemo/Templates/Lantern' from bundle '', load it "
         "form Resources instead.",
         "[Bundles] load /BundleDemo/Templates/Lantern.prefab: template Lantern",
         "[Bundles] first load of common/base took ",
         "[Bundles] first load of ui.en took ",
         "[Bundles] run 3 done",
         "[AssetBundleSystem] - The Local AssetBundle Path Changed to ",
         "[Bundles] opened the packaged version for variant en",
         "[Bundles] text language Japanese: variant ja",
         "[Bundles] close ui.en",
         "[Bundles] open ui.ja",
         "[Bundles] load ui/Greeting.TextAsset: \"タルンへようこそ\"",
         "[Bundles] first load of ui.ja took ",
         "[Bundles] SafeUnload keeping nothing",
         "[Bundles] close common/base",
         "[Bundles] close media",
         "[Bundles] close ui.ja",
         "[Bundles] closed everything: 0 open, 0 cached"});
    // The framework's media after the first download: music and a chime through its audio
    // manager, the clip on a texture video player, and the developer panel moved by the script.
    ExpectInOrder(r.out, {"[Media] music Framework/Music/Theme plays (Audio: Theme, looping)",
                          "[Media] sound Audio: Chime plays (priority 255, volume 1)",
                          "[Media] video prepared and playing, total 00:10", "[Media] Music Volume 0.25",
                          "[Media] Mute Sound", "[Media] Chime pressed", "volume 1, muted)",
                          "[Media] video 00:08 / 00:10 (80%)", "[Media] video finished"});
    // Rich-text colour tags must not reach the printed transcript.
    EXPECT_EQ(r.out.find("<color"), std::string::npos);
    // The counterpart of Packaged for the data folder: the same binary read, so the two results
    // can be compared directly.
    auto stored = [&](const std::string& name) {
        std::ifstream in(data.Path() / "AssetBundles" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // One bundle from the last run and one from the first: the variant change must have added its
    // file without disturbing what was stored before. The second name also shows that folders
    // inside a bundle name are kept on disk.
    EXPECT_EQ(stored("ui.ja"), Packaged("ui.ja"));
    EXPECT_EQ(stored("scenes/hall/extras"), Packaged("scenes/hall/extras"));
    // The line break in the searched text makes the match end where the catalog line ends, so a
    // longer name that begins with ui.ja does not count.
    EXPECT_NE(stored("catalog.txt").find("ui.ja\n"), std::string::npos);
}

TEST(BundlesFrontEndTest, ALoopbackServerServesTheSameVersion) {
    TarnTest::LoopbackServer server;
    // The server answers for the six files of an English run, the catalog and the Japanese
    // variant. Each is registered under the StandaloneLinux folder, which the downloader appends
    // to the base address it is given.
    for (const char* name : {"catalog.txt", "StandaloneLinux", "common/base", "ui.en", "ui.ja",
                             "common/props", "scenes/hall/extras", "media"})
        server.Reply("GET", std::string("/demo/StandaloneLinux/") + name,
                     TarnTest::LoopbackReply::Of(200, Packaged(name)));
    TarnTest::TempFolder data;
    Ran r = RunBundles(data, server.Url("/demo/"));
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(r.out, {"[AssetBundleDownloadService] - AssetBundle Download URL: " +
                              server.Url("/demo/StandaloneLinux/"),
                          "[Bundles] run 1: download complete", "[Bundles] run 1 done",
                          "[Bundles] opened the downloaded version for variant en"});
    // Unlike the address above, this one has no closing slash, and the run must end with code 2.
    // The data folder already holds a complete download by now, and that must not turn the result
    // into a success.
    Ran bad = RunBundles(data, "http://127.0.0.1:1/no-slash");
    EXPECT_EQ(2, bad.rc);
}
