/*
 * Opens the bundle version that a download has left and loads sample assets from it, telling each
 * step in the transcript. Open does the full round, while SwitchLanguage and CloseAll act on what
 * it left open. Load goes through the resource system and reports a cache hit, a load or a
 * failure. The open and close lines come from TellChanges, which compares the monitor's list with
 * the one from its last call, so it follows each step that may change the bundles.
 */
#include "app/BundlesLoadDemo.h"

#include <cstdio>
#include <optional>

#include "app/BundlesFrontEnd.h"
#include "app/BundlesLanguage.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoClip.h"
#include "framework/AssetBundle/AssetBundleConfig.h"
#include "framework/AssetBundle/AssetBundleSystem.h"
#include "framework/Resource/ResourceSystem.h"

namespace Tarn::App {

using Basalt::AssetBundle::AssetBundleMonitor;
using Basalt::AssetBundle::AssetBundleSystem;
using Basalt::Resource::ResourceSystem;

namespace {

// Fixed to three decimals, so 1.5 prints as 1.500.
std::string Seconds(float s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", s);
    return text;
}

// What a loaded asset looks like in the transcript.
std::string Describe(const Engine::Texture2D& t) {
    return Engine::Format("{0}x{1}", t.width(), t.height());
}
std::string Describe(const Engine::TextAsset& t) {
    return "\"" + t.text() + "\"";
}
std::string Describe(const Engine::AudioClip& c) {
    return Seconds(c.length()) + " s";
}
std::string Describe(const Engine::Prefab& p) {
    return "template " + p.name();
}
std::string Describe(const Engine::VideoClip& c) {
    return Seconds(static_cast<float>(c.length())) + " s";
}

}  // namespace

// The stage is built from the member m_print, because the parameter has been moved from by then;
// m_print must therefore be declared before m_stage.
BundlesLoadDemo::BundlesLoadDemo(const Options& options, Print print, Frames frames)
    : m_options(options),
      m_print(std::move(print)),
      m_frames(std::move(frames)),
      m_stage{options, m_print, ""} {}

template <class T>
std::shared_ptr<T> BundlesLoadDemo::Load(const std::string& bundle, const std::string& asset) {
    auto* resources = ResourceSystem::I();
    const std::string key = ResourceSystem::GetCacheKey<T>(bundle, asset);
    // Asked before the load, which may itself put the asset into the cache.
    const bool hit = resources->Cached(key) != nullptr;
    auto loaded = resources->Load<T>(bundle, asset);
    // Told here so that the bundles a load opened are listed before the asset's own line.
    TellChanges();
    if (hit)
        m_print("[Bundles] cache hit " + key);
    else if (loaded)
        m_print("[Bundles] load " + key + ": " + Describe(*loaded));
    else
        m_print("[Bundles] load " + key + " failed");
    return loaded;
}

void BundlesLoadDemo::LoadUi() {
    auto banner = Load<Engine::Texture2D>("ui", "Banner");
    auto greeting = Load<Engine::TextAsset>("ui", "Greeting");
    // A failed load still reaches the panel, as a null picture or an empty greeting, so nothing
    // from the previous variant remains.
    if (auto* panel = Engine::FindObjectOfType<BundlesPanel>())
        panel->ShowPicture(banner, greeting ? greeting->text() : std::string());
}

bool BundlesLoadDemo::Open() {
    m_stage.variant = BundleVariantFor(CurrentTextLanguage());
    auto* system = AssetBundleSystem::I();
    auto* resources = ResourceSystem::I();
    // Empties the resource system before the bundle system is initialised again, since Open runs
    // after every download.
    resources->Clear(true);
    std::optional<bool> done;
    system->Initialize(m_stage.variant, [&](bool ok) { done = ok; });
    if (!m_frames([&] { return done.has_value(); }) || !*done) {
        m_print("[Bundles] the bundle version could not be opened");
        return false;
    }
    // The path the system chose tells whether the downloaded files or the packaged ones are in
    // use.
    const bool downloaded =
        system->LoadingPath() == Basalt::AssetBundle::AssetBundleConfig::GetAssetBundleDownloadPath();
    m_print(Engine::Format("[Bundles] opened the {0} version for variant {1}",
                           downloaded ? "downloaded" : "packaged", m_stage.variant));
    TellChanges();
    LoadUi();
    // LoadUi has just asked for this same key, so this second request shows the cache at work.
    Load<Engine::Texture2D>("ui", "Banner");
    Load<Engine::AudioClip>("media", "Chime");
    Load<Engine::VideoClip>("media", "Intro");
    // Two levels of empty: no value means still loading, a value holding null means the load
    // failed.
    std::optional<std::shared_ptr<Engine::AudioClip>> theme;
    resources->LoadAsync<Engine::AudioClip>("media", "Theme",
                                            [&](std::shared_ptr<Engine::AudioClip> clip) { theme = clip; });
    if (!m_frames([&] { return theme.has_value(); })) return false;
    TellChanges();
    m_print("[Bundles] load media/Theme.AudioClip (asynchronous): " +
            (*theme ? Describe(**theme) : std::string("failed")));

    BundleDemoProps props;
    props.Load();
    std::string names;
    for (auto prop : {BundleDemoProp::Lantern, BundleDemoProp::Compass, BundleDemoProp::Key})
        names +=
            (names.empty() ? "" : ", ") + (props.Get(prop) ? props.Get(prop)->name() : std::string("none"));
    Basalt::SpriteResource sprites("BundleDemo/Sprites");
    sprites.Load();
    m_print(Engine::Format("[Bundles] resources: templates {0}; sprites 1 to 3 {1}", names,
                           sprites.Get(1) && sprites.Get(2) && sprites.Get(3) ? "found" : "missing"));
    Load<Engine::Prefab>("", "BundleDemo/Templates/Lantern");
    // Told last, so the bundles opened by any of the loads above are covered.
    TellFirstLoads();
    BundlesOpened(m_stage);
    return true;
}

void BundlesLoadDemo::SwitchLanguage() {
    // The language changes first, because the variant on the next line is derived from it.
    SwitchTextLanguage();
    m_stage.variant = BundleVariantFor(CurrentTextLanguage());
    m_print(
        Engine::Format("[Bundles] text language {0}: variant {1}", CurrentTextLanguage(), m_stage.variant));
    auto* resources = ResourceSystem::I();
    // Keep what the other languages share; the old "ui" goes with the sweep.
    resources->ResetAssetCacheReferences();
    // Marking comes between the reset and the sweep: the reset drops the old marks, and the sweep
    // then removes what has not been marked again.
    resources->MarkAssetBundle("common/base");
    resources->MarkAssetBundle("media");
    resources->Clear(false);
    // Set after the old "ui" has gone and before LoadUi asks for it again, so that the new load
    // reads the new variant.
    AssetBundleSystem::I()->SetLocaleVariant(m_stage.variant);
    TellChanges();
    LoadUi();
    TellFirstLoads();
}

// The same sweep as in SwitchLanguage but with no bundle marked, so nothing is held back. The
// closing line prints the remaining counts as they are.
void BundlesLoadDemo::CloseAll() {
    m_print("[Bundles] SafeUnload keeping nothing");
    auto* resources = ResourceSystem::I();
    resources->ResetAssetCacheReferences();
    resources->Clear(false);
    TellChanges();
    m_print(Engine::Format("[Bundles] closed everything: {0} open, {1} cached",
                           AssetBundleMonitor::LoadedAB().size(), resources->CacheCount()));
}

void BundlesLoadDemo::Frame() {
    BundlesFrame(m_stage);
}

// With a and b open last time and b and c open now it prints close a, then open c. Closings come
// first, and the new set replaces the old so that each change is told once.
void BundlesLoadDemo::TellChanges() {
    std::set<std::string> now;
    for (const auto& [name, info] : AssetBundleMonitor::LoadedAB()) now.insert(name);
    for (const auto& name : m_open)
        if (!now.count(name)) m_print("[Bundles] close " + name);
    for (const auto& name : now)
        if (!m_open.count(name)) m_print("[Bundles] open " + name);
    m_open = std::move(now);
}

void BundlesLoadDemo::TellFirstLoads() {
    for (const auto& [name, info] : AssetBundleMonitor::AllUsedAB()) {
        // The insert fails for a name already told, so a bundle that is closed and opened again
        // does not repeat its line.
        if (!m_toldFirst.insert(name).second) continue;
        m_print("[Bundles] first load of " + name + " took " + Seconds(info.LoadTime) + " s");
    }
}

}  // namespace Tarn::App
