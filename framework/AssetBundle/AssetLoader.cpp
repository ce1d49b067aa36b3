/*
 * Loads assets from the bundles of one folder, translating variant-free bundle names into the
 * files that carry the chosen variant. SetVariants builds that translation table from the
 * manifest, and the bundle loader reaches it through a callback to RemapVariantName. Synchronous
 * loads log a failure and return null or an empty list. Asynchronous ones start the work with
 * callbacks and then wait frame by frame on a small state shared with them.
 */
#include "framework/AssetBundle/AssetLoader.h"

#include <algorithm>
#include <filesystem>

#include "framework/AssetBundle/AssetBundleConfig.h"
#include "framework/Logger/LogType.h"
#include "framework/Logger/Logger.h"

namespace Basalt::AssetBundle {

namespace {
void LogError(const std::string& text) {
    Logger::LogError(LogType::AssetBundle, "[AssetLoader] - " + text);
}
std::string BundleFailed(const std::string& bundle) {
    return "Load AssetBundle '" + bundle + "' failed.";
}
}  // namespace

// The manifest is copied into the member first and only then moved into the bundle loader. The
// callback captures this, so the object must stay at its address for as long as the bundle loader
// can call it.
AssetLoader::AssetLoader(std::string loadingPath, ManifestPtr manifest,
                         std::optional<std::vector<std::string>> availableVariants)
    : m_assetBundleManifest(manifest), m_availableVariants(std::move(availableVariants)) {
    m_assetBundleLoader = std::make_unique<AssetBundleLoader>(
        std::move(loadingPath), std::move(manifest),
        [this](const std::string& name) -> std::optional<std::string> { return RemapVariantName(name); });
}

// Returns null when the platform has no name, the file is absent, or the bundle does not open. The
// path needs its trailing separator, since the platform name is appended directly.
ManifestPtr AssetLoader::LoadManifest(const std::string& path) {
    auto platform = AssetBundleDef::GetPlatformName();
    if (!platform) return nullptr;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path + *platform, ec)) return nullptr;
    auto bundle = Engine::AssetBundle::LoadFromFile(path + *platform);
    if (!bundle) return nullptr;
    auto manifest = bundle->LoadAsset<Engine::AssetBundleManifest>("AssetBundleManifest");
    // The manifest is handed out after its bundle is closed, so this unload must leave loaded
    // objects alive, hence false.
    bundle->Unload(false);
    return manifest;
}

// Returns false and leaves the current table untouched if even one requested variant is
// unavailable. Without an availability list every request is accepted.
bool AssetLoader::SetVariants(const std::vector<std::string>& variants) {
    if (m_availableVariants) {
        for (const auto& v : variants)
            if (std::find(m_availableVariants->begin(), m_availableVariants->end(), v) ==
                m_availableVariants->end())
                return false;
    }
    std::map<std::string, std::string> table;
    if (m_assetBundleManifest) {
        for (const auto& name : m_assetBundleManifest->GetAllAssetBundlesWithVariant()) {
            // The variant is the text after the last dot: "ui.menu.en" splits into base "ui.menu"
            // and variant "en".
            const size_t dot = name.rfind('.');
            if (dot == std::string::npos) continue;
            const std::string base = name.substr(0, dot);
            const std::string variant = name.substr(dot + 1);
            const bool requested = std::find(variants.begin(), variants.end(), variant) != variants.end();
            // The first variant listed serves as fallback until a requested one replaces it. With
            // "menu.de" then "menu.en" in the manifest, a request for "en" maps "menu" to
            // "menu.en"; an empty request keeps "menu.de". If several requested variants exist for
            // one base, the last one listed wins.
            if (!table.count(base) || requested) table[base] = name;
        }
    }
    // Finds the bases whose file differs between the tables, including those found in only one of
    // them. Bundles with an unchanged mapping stay open. On the first call there is no old table,
    // so nothing is unloaded.
    if (m_assetBundleVariantMap) {
        std::vector<std::string> changed;
        for (const auto& [base, old] : *m_assetBundleVariantMap) {
            auto it = table.find(base);
            if (it == table.end() || it->second != old) changed.push_back(base);
        }
        for (const auto& [base, now] : table)
            if (!m_assetBundleVariantMap->count(base)) changed.push_back(base);
        for (const auto& base : changed) m_assetBundleLoader->Unload(base);
    }
    // Replaced only after the unloads, so a name looked up during them still maps to the file that
    // was opened under the old choice.
    m_assetBundleVariantMap = std::move(table);
    return true;
}

// Builds the table on first use if no variants were set. An empty request passes the availability
// check, so the table is sure to exist for the lookup. Names without a variant entry, full variant
// names among them, normally come back unchanged.
std::string AssetLoader::RemapVariantName(const std::string& name) {
    if (!m_assetBundleVariantMap) SetVariants({});
    auto it = m_assetBundleVariantMap->find(name);
    return it == m_assetBundleVariantMap->end() ? name : it->second;
}

Engine::Hash128 AssetLoader::GetAssetBundleHash(const std::string& assetBundleName) {
    return m_assetBundleManifest
               ? m_assetBundleManifest->GetAssetBundleHash(RemapVariantName(assetBundleName))
               : Engine::Hash128::AllSet();
}

// Reduces each path to its bare file name: "assets/ui/icon.png" becomes "icon". Assets that differ
// only in folder or extension therefore yield the same name more than once. A bundle that fails to
// open gives an empty list, with no error logged here.
std::vector<std::string> AssetLoader::GetAllAssetNames(const std::string& assetBundleName) {
    std::vector<std::string> out;
    auto bundle = m_assetBundleLoader->Load(assetBundleName);
    if (!bundle) return out;
    for (const auto& path : bundle->GetAllAssetNames())
        out.push_back(std::filesystem::path(path).stem().string());
    return out;
}

AssetPtr AssetLoader::LoadAsset(const std::string& assetBundleName, const std::string& assetName,
                                std::string_view typeName) {
    auto bundle = m_assetBundleLoader->Load(assetBundleName);
    if (!bundle) {
        LogError(BundleFailed(assetBundleName));
        return nullptr;
    }
    auto asset = bundle->LoadAsset(assetName, typeName);
    if (!asset) LogError("Load asset '" + assetName + "' from AssetBundle '" + assetBundleName + "' failed.");
    return asset;
}

// An empty result can mean a failed bundle or an asset that was not found; only the logged text
// tells them apart.
AssetList AssetLoader::LoadAllAsset(const std::string& assetBundleName, const std::string& assetName,
                                    std::string_view typeName) {
    auto bundle = m_assetBundleLoader->Load(assetBundleName);
    if (!bundle) {
        LogError(BundleFailed(assetBundleName));
        return {};
    }
    auto assets = bundle->LoadAssetWithSubAssets(assetName, typeName);
    if (assets.empty())
        LogError("Load assets '" + assetName + "' from AssetBundle '" + assetBundleName + "' failed.");
    return assets;
}

namespace {
// Held through a shared pointer by both the waiting routine and the callbacks, so it stays valid
// whichever finishes first. The request is kept here for the completion callback to read its
// result.
struct AsyncState {
    bool loading = true;
    std::shared_ptr<Engine::AssetBundleRequest> request;
};
}  // namespace

// Runs in two stages, first the bundle and then the asset, with one flag covering both. Names are
// taken by value because the routine and its callbacks outlast the call.
Engine::Routine AssetLoader::LoadAssetAsync(std::string assetBundleName, std::string assetName,
                                            std::string typeName,
                                            std::function<void(AssetPtr)> onAssetLoaded) {
    auto state = std::make_shared<AsyncState>();
    auto bundleResult = m_assetBundleLoader->LoadAsync(assetBundleName);
    bundleResult.OnCompleted([state, assetBundleName, assetName, typeName,
                              onAssetLoaded](const BundlePtr& bundle) {
        if (!bundle) {
            LogError(BundleFailed(assetBundleName));
            // The flag has to drop on this path too, or the routine would wait forever for a
            // request that was never made.
            state->loading = false;
            if (onAssetLoaded) onAssetLoaded(nullptr);
            return;
        }
        state->request = bundle->LoadAssetAsync(assetName, typeName);
        state->request->AddCompleted([state, assetBundleName, assetName, onAssetLoaded] {
            state->loading = false;
            AssetPtr asset = state->request->asset();
            if (!asset)
                LogError("Load asset '" + assetName + "' from AssetBundle '" + assetBundleName + "' failed.");
            if (onAssetLoaded) onAssetLoaded(asset);
        });
    });
    while (state->loading) co_await Engine::NextFrame{};
}

// Works like LoadAssetAsync, but tells two failures apart: no value when the bundle did not open,
// an empty list when it opened and nothing matched.
Engine::Routine AssetLoader::LoadAllAssetAsync(std::string assetBundleName, std::string assetName,
                                               std::string typeName,
                                               std::function<void(std::optional<AssetList>)> onAssetLoaded) {
    auto state = std::make_shared<AsyncState>();
    auto bundleResult = m_assetBundleLoader->LoadAsync(assetBundleName);
    bundleResult.OnCompleted(
        [state, assetBundleName, assetName, typeName, onAssetLoaded](const BundlePtr& bundle) {
            if (!bundle) {
                LogError(BundleFailed(assetBundleName));
                state->loading = false;
                if (onAssetLoaded) onAssetLoaded(std::nullopt);
                return;
            }
            state->request = bundle->LoadAssetWithSubAssetsAsync(assetName, typeName);
            state->request->AddCompleted([state, assetBundleName, assetName, onAssetLoaded] {
                state->loading = false;
                const AssetList& assets = state->request->allAssets();
                if (assets.empty())
                    LogError("Load assets '" + assetName + "' from AssetBundle '" + assetBundleName +
                             "' failed.");
                if (onAssetLoaded) onAssetLoaded(assets);
            });
        });
    while (state->loading) co_await Engine::NextFrame{};
}

void AssetLoader::UnloadAssetBundle(const std::string& assetBundleName) {
    m_assetBundleLoader->Unload(assetBundleName);
}

void AssetLoader::UnloadAllAssetBundles() {
    m_assetBundleLoader->UnloadAll();
}

// The list names the bundles to keep, not the ones to close.
void AssetLoader::SafeUnloadAssetBundles(const std::vector<std::string>& stayAssetBundleNames) {
    m_assetBundleLoader->SafeUnload(stayAssetBundleNames);
}

}  // namespace Basalt::AssetBundle
