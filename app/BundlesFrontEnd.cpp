/*
 * Runs the asset-bundle download as a scripted or windowed demo and keeps a transcript of it.
 * RunBundles parses the source, brings the game to its home screen, enters the Bundles scene and
 * then repeats BundlesRun::Once followed by BundlesLoadDemo::Open whenever a key asks for it. Once
 * turns the service's callbacks into a plain sequence by ticking frames until each answer arrives.
 * Transcript lines go through Print, which also stores them so that a script can wait for a text.
 * The BundlesPanel in the scene mirrors the progress and may be absent.
 */
#include "app/BundlesFrontEnd.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/BootRun.h"
#include "app/BundlesLoadDemo.h"
#include "app/BundlesMediaDemo.h"
#include "app/FrameShots.h"
#include "app/RunSetup.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/files/FileSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/Keyboard.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "engine/scene/Scene.h"
#include "framework/AssetBundle/AssetBundleDownloadService.h"
#include "framework/Security/SHAUtility.h"

// An explicit instantiation, which emits the members of the registration template in this
// translation unit.
template struct Engine::RegisterComponent<Tarn::App::BundlesPanel>;

namespace Tarn::App {

using Basalt::AssetBundle::AssetBundleDownloadService;
using Basalt::AssetBundle::AssetBundleLoadType;
using Basalt::AssetBundle::AssetBundlePackageType;

// Moves the fill's right edge by its anchor: a progress of 0.25 puts it at a quarter of the
// parent's width. Values outside 0 to 1 are clamped, and a reference that is not set is skipped.
void BundlesPanel::Show(float progress, const std::string& status, const std::string& detail) {
    if (m_fill) m_fill->SetAnchorMax({std::clamp(progress, 0.0f, 1.0f), 1.0f});
    if (m_status) m_status->SetText(status);
    if (m_detail) m_detail->SetText(detail);
}

void BundlesPanel::ShowPicture(std::shared_ptr<Engine::Texture2D> picture, const std::string& greeting) {
    if (m_picture) {
        m_picture->SetTexture(std::move(picture));
        // White leaves the picture's own colours untinted, whatever colour the image had before.
        m_picture->SetColor(Engine::Color::white());
    }
    if (m_greeting) m_greeting->SetText(greeting);
}

void BundlesPanel::Reflect(Engine::TypeBuilder<BundlesPanel>& t) {
    t.Field("m_fill", &BundlesPanel::m_fill);
    t.Field("m_status", &BundlesPanel::m_status);
    t.Field("m_detail", &BundlesPanel::m_detail);
    t.Field("m_picture", &BundlesPanel::m_picture);
    t.Field("m_greeting", &BundlesPanel::m_greeting);
}

namespace {

// The transcript so far. Lines written straight to stdout or stderr are not in it, so a script
// cannot wait for them.
std::vector<std::string> g_printed;

void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    // Flushed line by line, so a reader on a pipe sees each line when it is printed.
    std::fflush(stdout);
    g_printed.push_back(line);
}

// Matches a part of any line since the run began. A text that an earlier download already printed
// is therefore found at once; the run number in a line tells repeated downloads apart.
bool Printed(std::string_view text) {
    for (const auto& l : g_printed)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

// The logger's rich-text tags are for a console that draws them.
std::string Plain(const std::string& text) {
    // Static, so the pattern is compiled once. "<color=red>Open</color>" followed by a newline
    // becomes "Open"; the line end goes because Print adds its own.
    static const std::regex tags("</?(color|size|b|i)(=[^>]*)?>");
    std::string plain = std::regex_replace(text, tags, "");
    while (!plain.empty() && (plain.back() == '\n' || plain.back() == '\r')) plain.pop_back();
    return plain;
}

// The defaults describe the packaged version, which SourceOf returns unchanged for an empty URL.
struct Source {
    std::string server;
    std::string version = "demo";
    AssetBundleLoadType loadType = AssetBundleLoadType::Streaming;
};

// "http://host/demo/" -> server "http://host/" and version "demo".
std::optional<Source> SourceOf(const std::string& url) {
    Source s;
    if (url.empty()) return s;
    if (url.back() != '/') return std::nullopt;
    const size_t slash = url.rfind('/', url.size() - 2);
    if (slash == std::string::npos || slash + 1 >= url.size() - 1 || url.find("://") == std::string::npos ||
        slash < url.find("://") + 3)
        return std::nullopt;
    s.server = url.substr(0, slash + 1);
    s.version = url.substr(slash + 1, url.size() - slash - 2);
    s.loadType = AssetBundleLoadType::Network;
    return s;
}

// Performs the downloads and owns the frame loop that the load demo borrows. It keeps a reference
// to the options, which must outlive it, and numbers its runs from 1.
class BundlesRun {
public:
    BundlesRun(const Options& options, Source source) : m_options(options), m_source(std::move(source)) {}

    // One catalog request, preparation and download; false when something failed.
    bool Once(const std::string& variant) {
        ++m_run;
        auto* service = AssetBundleDownloadService::I();
        BundlesPanel* panel = Engine::FindObjectOfType<BundlesPanel>();
        Print(Engine::Format("[Bundles] run {0}: variant {1}", m_run, variant));
        // Empty means not answered yet, which a plain bool could not tell from a failure.
        std::optional<bool> catalog;
        service->StartCoroutine(service->DownloadCatalogs(
            {m_source.server, m_source.version, m_source.loadType}, [&](bool ok) { catalog = ok; }));
        if (!Frames([&] { return catalog.has_value(); }) || !*catalog) {
            Print(Engine::Format("[Bundles] run {0}: the catalog request failed", m_run));
            return false;
        }
        // Preparation reads what the catalog request brought, so it comes after that request has
        // succeeded.
        if (!service->PrepareDownload(AssetBundlePackageType::FirstDownload, {variant})) {
            Print(Engine::Format("[Bundles] run {0}: nothing to prepare", m_run));
            return false;
        }
        std::string names;
        for (const auto& r : service->Requests()) names += (names.empty() ? "" : ", ") + r.AssetBundleName();
        Print(Engine::Format(
            "[Bundles] run {0}: {1} requests ({2}), size {3}", m_run, service->Requests().size(), names,
            Basalt::AssetBundle::AssetBundleCatalog::SizeText(service->FetchDownloadSize())));
        std::optional<bool> done;
        // Starts below zero so that a first report of 0 files is printed too.
        int shown = -1;
        service->StartDownload([&](bool ok) { done = ok; },
                               [&](const Basalt::AssetBundle::IDownloadProgress& p) {
                                   const std::string status = Engine::Format(
                                       "{0} of {1} files", p.DownloadedAssetAmount(), p.TotalAssetAmount());
                                   if (panel) panel->Show(p.Progress(), status, variant);
                                   // The panel follows every report, but the transcript gets a
                                   // line only when the file count changes; otherwise its length
                                   // would depend on the transfer speed.
                                   if (p.DownloadedAssetAmount() == shown) return;
                                   shown = p.DownloadedAssetAmount();
                                   // Adding a half rounds to the nearest percent: 0.667 gives 67.2
                                   // and prints 67.
                                   Print(Engine::Format("[Bundles] progress {0}% ({1})",
                                                        static_cast<int>(p.Progress() * 100 + 0.5f), status));
                               });
        if (!Frames([&] { return done.has_value(); })) return false;
        // Sets the bar to its end position, since the last progress report need not have been a
        // full one.
        if (panel) panel->Show(*done ? 1.0f : 0.0f, *done ? "Done" : "Failed", variant);
        Print(Engine::Format("[Bundles] run {0}: download {1}", m_run, *done ? "complete" : "failed"));
        PrintStored(*service);
        Print(Engine::Format("[Bundles] run {0} done", m_run));
        return *done;
    }

    // Frames until `done` holds; false when the run is to end first (or 30 s of wall time pass).
    template <class F>
    bool Frames(F done) {
        // Wall time and not game time, because a headless run can tick through many game seconds
        // while a transfer has barely moved. Each call gets its own 30 seconds, and a condition
        // that already holds costs no frame.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (Engine::Application::quitRequested() || std::chrono::steady_clock::now() > end) return false;
            Tick();
        }
        return true;
    }

    void Tick() {
        Engine::World::Get().Tick(FrameStep(m_options));
        // Transfers move in real time; a headless run would otherwise spin.
        if (m_options.frameTime > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }

private:
    void PrintStored(const AssetBundleDownloadService& service) {
        Print("[Bundles] local catalog.txt:");
        // A missing catalog reads as empty text, so only the heading is printed.
        const auto text = Engine::FileSystem::ReadText("AssetBundles/catalog.txt").value_or("");
        size_t start = 0;
        // Splits at newlines: "a", newline, "b" prints two lines with or without a closing
        // newline, and a closing one adds no empty line.
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            Print("  " + text.substr(start, end - start));
            start = end + 1;
        }
        std::vector<std::string> names = service.LocalCatalogs().GetAllAssetBundleNames();
        // The platform's manifest is added by hand so that its hash is printed along with those of
        // the catalogued bundles.
        if (auto manifest = Basalt::AssetBundle::AssetBundleDef::GetPlatformName())
            names.push_back(*manifest);
        for (const auto& name : names) {
            auto bytes = Engine::FileSystem::ReadText("AssetBundles/" + name);
            // A name without a stored file is left out of the hashes.
            if (!bytes) continue;
            Print("[Bundles] sha256 " + name + " " +
                  Basalt::Security::SHAUtility::ToHex(Basalt::Security::SHAUtility::ComputeHash(*bytes)));
        }
    }

    const Options& m_options;
    Source m_source;
    int m_run = 0;
};

}  // namespace

// Returns 2 for a bad URL or script, before the content is prepared, and 1 for a fault later on. A
// quit during the start-up counts as 0.
int RunBundles(const Options& options) {
    const auto source = SourceOf(*options.bundles);
    if (!source) {
        std::fprintf(stderr,
                     "tarn: --bundles needs a version folder URL ending in '/', such as "
                     "http://127.0.0.1:8000/demo/\n");
        return 2;
    }
    std::optional<Engine::InputScript> script;
    if (!LoadRunScript(options, script)) return 2;
    // Declared outside the block below because the script's Shot callback refers to it for the
    // rest of the run.
    std::optional<FrameShots> shots;
    if (script) {
        script->frameTime = FrameStep(options);
        script->Printed = Printed;
        if (!options.framesDir.empty()) {
            shots.emplace(options.framesDir);
            script->Shot = [&shots](std::string_view name) { shots->Shot(name); };
        }
    }
    if (!PrepareRun(options.content)) return 1;
    if (!Engine::SceneManager::HasScene("Bundles")) {
        std::fprintf(stderr, "tarn: the content pack has no Bundles scene\n");
        return 1;
    }
    FrameLimit limit(options);
    // The game's start-up to the home screen first, as every run starts; the framework's services
    // then run in their own scene.
    if (!StartOnMain(options.content, FrameStep(options))) {
        Engine::World::Get().Shutdown();
        return Engine::Application::quitRequested() ? 0 : 1;
    }
    // Added after the start-up, so the transcript holds only what these services log from here on.
    const int echo = Engine::Debug::AddListener([](const Engine::LogEntry& e) {
        for (const char* tag : {"[AssetBundleDownloadService]", "[AssetBundleSystem]", "[AssetLoader]",
                                "[AssetBundleLoader]", "[ResourceSystem]", "[SpriteResource]"})
            if (e.message.find(tag) != std::string::npos) {
                Print(Plain(e.message));
                // One match is enough; a message with two of the tags must not be printed twice.
                break;
            }
    });
    // The block below ends the demo and the run before the world is shut down.
    int rc = 0;
    {
        BundlesRun run(options, *source);
        BundlesLoadDemo demo(options, Print,
                             [&](const std::function<bool()>& done) { return run.Frames(done); });
        // Opening is tried only after a complete download; a failure in either part ends the run
        // with 1.
        auto once = [&](const std::string& v) { return run.Once(v) && demo.Open(); };
        Engine::SceneManager::LoadScene("Bundles");
        // One frame passes between the scene load and the search for its panel in Once.
        run.Tick();
        std::string variant = options.variant;
        if (!once(variant)) rc = 1;
        // Started once, after the first successful round; later rounds do not start it again.
        if (rc == 0) StartBundlesMedia(Print, options.content);
        while (script && rc == 0 && !script->Done() && !Engine::Application::quitRequested()) {
            script->Step();
            if (script->Failed()) {
                std::fprintf(stderr, "tarn: %s: %s\n", options.script.string().c_str(),
                             script->Error().c_str());
                rc = 1;
                break;
            }
            // A script that ends with this step gets no further frame.
            if (script->Done()) break;
            run.Tick();
            demo.Frame();
            // Keys are read after the tick that follows the script's step. At most one of the four
            // is handled per frame, in this order.
            if (Engine::Input::GetKeyDown(Engine::KeyCode::Space)) {
                if (!once(variant)) rc = 1;
            } else if (Engine::Input::GetKeyDown('v')) {
                // Changes the variant to download, not the text language. The demo chooses its own
                // variant from the language, which l switches.
                variant = variant == "en" ? "ja" : "en";
                if (!once(variant)) rc = 1;
            } else if (Engine::Input::GetKeyDown('l')) {
                demo.SwitchLanguage();
            } else if (Engine::Input::GetKeyDown('u')) {
                demo.CloseAll();
            }
        }
        // A window stays open on the finished bar until it is closed (or --frames ends it).
        while (!script && options.frameTime == 0 && !Engine::Application::quitRequested()) {
            // This loop does not look at rc, so after a failed download the window stays open as
            // well.
            run.Tick();
            demo.Frame();
        }
    }
    Engine::Debug::RemoveListener(echo);
    Engine::World::Get().Shutdown();
    // Leaves no lines behind that a later call's script could match.
    g_printed.clear();
    return rc;
}

}  // namespace Tarn::App
