/*
 * Sets the process-wide engine state (data path, app version, platform and logger) and gives tests
 * the steps of a download. A test describes bundles as PackedBundle values, and Serve or Package
 * turns them into files and a catalog computed from the same bytes. MakeService, RequestCatalog
 * and Download then run the service in that order, with the version served beforehand. Replies
 * arrive while the world ticks, so the waiting helpers go through TickUntil.
 */
#pragma once
// A packed bundle version served by the loopback server (and optionally copied into a mounted
// pack's packaged folder), and a download service over a temporary data folder.
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/DeviceInfo.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/net/WebRequest.h"
#include "framework/AssetBundle/AssetBundleDownloadService.h"
#include "framework/Logger/Logger.h"
#include "framework/Security/SHAUtility.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"
#include "tests/loopback/LoopbackServer.h"

namespace TarnTest {

// Every filter on, so each log line of the service shows.
class AllFiltersOn : public Basalt::ILoggerSettings {
public:
    bool IsEnabled(int) override { return true; }
    std::string GetColorHex(int) override { return "#FFFFFFFF"; }
    int GetFontSize() override { return 12; }
};

// One bundle as the catalog and the server see it. A crc that differs from that of the bytes gives
// a catalog entry which the served file does not match.
struct PackedBundle {
    PackedBundle(std::string n, int s, std::string b, std::optional<uint32_t> c = std::nullopt)
        : name(std::move(n)), stage(s), bytes(std::move(b)), crc(c) {}
    std::string name;
    int stage = 0;
    std::string bytes;
    // Written into the catalog in place of the file's own CRC when set.
    std::optional<uint32_t> crc;
};

class BundleVersionFixture : public FreshWorld {
protected:
    using Service = Basalt::AssetBundle::AssetBundleDownloadService;

    // The members declared further down are already built when this body runs, so the data folder
    // and the filters can be used here.
    BundleVersionFixture() { StartProcess(); }

    // What a new process over the same data folder starts with.
    void StartProcess() {
        Engine::FileSystem::SetPersistentDataPath(data.Path());
        Engine::Application::SetVersion("1.0");
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
        Basalt::Logger::Init(&filters);
    }
    // Only the world and the process-wide settings start over. The files in both folders and the
    // server's replies stay, and the app version returns to 1.0.
    void NewProcess() {
        world().Reset();
        StartProcess();
    }
    // Runs before the members are destroyed, so the logger gets its earlier settings back while
    // filters still exists.
    ~BundleVersionFixture() override { Basalt::Logger::Init(m_initialLogger); }

    // Writes five lines for a bundle: name, stage, the first 16 bytes of the digest in hex, the
    // CRC in decimal and the size in bytes. For name "solo", stage 0 and bytes "abc" that is
    // "solo", "0", 32 hex digits, "891568578" and "3". An empty list gives an empty text.
    static std::string CatalogText(const std::vector<PackedBundle>& bundles) {
        std::string text;
        for (const auto& b : bundles) {
            const auto digest = Basalt::Security::SHAUtility::ComputeHash(b.bytes);
            const uint32_t crc = b.crc.value_or(static_cast<uint32_t>(
                crc32(0, reinterpret_cast<const Bytef*>(b.bytes.data()), static_cast<uInt>(b.bytes.size()))));
            text += b.name + "\n" + std::to_string(b.stage) + "\n" +
                    Basalt::Security::SHAUtility::ToHex(std::span(digest).first(16)) + "\n" +
                    std::to_string(crc) + "\n" + std::to_string(b.bytes.size()) + "\n";
        }
        return text;
    }

    // Serves the version under /<version>/StandaloneLinux/ with its manifest bundle.
    void Serve(const std::vector<PackedBundle>& bundles, const std::string& version = "v1") {
        const std::string base = "/" + version + "/StandaloneLinux/";
        server.Reply("GET", base + "catalog.txt", LoopbackReply::Of(200, CatalogText(bundles)));
        // The body is plain text such as "manifest of v2", so a stored copy tells which version it
        // came from.
        server.Reply("GET", base + "StandaloneLinux", LoopbackReply::Of(200, "manifest of " + version));
        for (const auto& b : bundles) server.Reply("GET", base + b.name, LoopbackReply::Of(200, b.bytes));
    }

    // Writes the version into a pack's packaged folder and mounts the pack.
    void Package(const std::vector<PackedBundle>& bundles) {
        const auto folder = pack.Path() / "AssetBundles";
        std::filesystem::create_directories(folder);
        // The stream is a temporary that closes at the end of its statement, as do those below, so
        // the files are complete before the pack is mounted.
        std::ofstream(pack.Path() / "catalog.json") << R"({"assets": [], "scenes": []})";
        std::ofstream(folder / "catalog.txt", std::ios::binary) << CatalogText(bundles);
        std::ofstream(folder / "StandaloneLinux", std::ios::binary) << "packaged manifest";
        for (const auto& b : bundles) {
            // A bundle name may contain folders, and an output stream does not create them.
            std::filesystem::create_directories((folder / b.name).parent_path());
            std::ofstream(folder / b.name, std::ios::binary) << b.bytes;
        }
        ASSERT_TRUE(Engine::ContentPack::Mount(pack.Path().string()));
    }

    Service* MakeService(int processors = 4) {
        // Set before the component is added, so the count already holds when the service is
        // created.
        Engine::DeviceInfo::SetProcessorCount(processors);
        world().BeginBuild();
        auto* go = world().CreateGameObject("Downloads");
        auto* s = go->AddComponent<Service>();
        world().EndBuild({go});
        return s;
    }

    // Ticks frames until `done` holds (or ten seconds pass).
    bool TickUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            world().Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // Three results are possible: true, false, or empty when no callback came in time, which also
    // fails the check here.
    std::optional<bool> RequestCatalog(
        Service* s,
        Basalt::AssetBundle::AssetBundleLoadType type = Basalt::AssetBundle::AssetBundleLoadType::Network,
        const std::string& version = "v1") {
        std::optional<bool> outcome;
        s->StartCoroutine(
            s->DownloadCatalogs({server.Url("/"), version, type}, [&](bool ok) { outcome = ok; }));
        EXPECT_TRUE(TickUntil([&] { return outcome.has_value(); }));
        return outcome;
    }

    // Keeps the progress values in the order they were reported, so a test can look at their
    // course as well as the end; lastAmount holds the amount from the latest report.
    struct Run {
        std::optional<bool> outcome;
        std::vector<float> progress;
        int lastAmount = 0;
    };
    Run Download(Service* s) {
        Run run;
        s->StartDownload([&](bool ok) { run.outcome = ok; },
                         [&](const Basalt::AssetBundle::IDownloadProgress& p) {
                             run.progress.push_back(p.Progress());
                             run.lastAmount = p.DownloadedAssetAmount();
                         });
        EXPECT_TRUE(TickUntil([&] { return run.outcome.has_value(); }));
        return run;
    }

    std::optional<std::string> Stored(const std::string& name) {
        return Engine::FileSystem::ReadText("AssetBundles/" + name);
    }

    // Lists request paths with repeats kept, so a file fetched twice shows up twice.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& r : server.Received()) paths.push_back(r.path);
        return paths;
    }

    TempFolder data;
    TempFolder pack;
    LoopbackServer server;
    AllFiltersOn filters;
    Engine::LogCapture quiet;  // the service's lines stay out of the test output

private:
    // This initializer runs before the constructor body installs filters, so it holds the settings
    // that were active before the test.
    Basalt::ILoggerSettings* m_initialLogger = Basalt::Logger::Setting();
};

}  // namespace TarnTest
