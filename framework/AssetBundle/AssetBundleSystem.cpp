/*
 * Keeps one asset loader installed and routes asset requests to it, while catalog and download
 * requests go to the download service. Awake installs a loader over the packaged folder if its
 * manifest opens, and InitializeRoutine later replaces it with one for the folder it picks.
 * SetAssetLoader does the swap in both cases and gives the new loader the variant held in
 * m_loadedVariant. Loads record bundle names in m_markedAssetBundles, which
 * UnloadUnusedAssetBundles passes on as the bundles to keep. Under load type Simulate, requests to
 * prepare or start a download are answered here without reaching the service.
 */
#include "framework/AssetBundle/AssetBundleSystem.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Registration.h"
#include "framework/Logger/LogType.h"
#include "framework/Logger/Logger.h"

template struct Engine::RegisterComponent<Basalt::AssetBundle::AssetBundleSystem>;

namespace Basalt::AssetBundle {

namespace {
constexpr std::string_view kTag = "[AssetBundleSystem] - ";
void Log(const std::string& text) {
    Logger::Log(LogType::AssetBundle, std::string(kTag) + text);
}
void LogError(const std::string& text) {
    Logger::LogError(LogType::AssetBundle, std::string(kTag) + text);
}
// Turns the single optional variant into the list form the loader and download service take: "en"
// gives {"en"}, no variant gives an empty list.
std::vector<std::string> VariantList(const std::optional<std::string>& variant) {
    return variant ? std::vector<std::string>{*variant} : std::vector<std::string>{};
}
// The manifest bundle is a file named after the platform. The name is joined straight onto the
// folder, so the folder must end with a separator. With the error code overload, a path that can't
// be examined counts as absent instead of throwing.
bool HasManifestBundle(const std::string& folder) {
    auto platform = AssetBundleDef::GetPlatformName();
    std::error_code ec;
    return platform && std::filesystem::is_regular_file(folder + *platform, ec);
}
}  // namespace

// A duplicate instance stops before it opens any bundle. The manifest read here goes to the loader
// only; m_assetBundleManifest stays empty, so GetDependencies returns nothing until
// InitializeRoutine has succeeded.
void AssetBundleSystem::Awake() {
    MonoSingleton::Awake();
    if (IsDuplicate()) return;
    m_assetBundleLoadType = AssetBundleLoadType::Network;
    const std::string packaged = AssetBundleDef::GetStreamingAssetBundlesPath();
    if (auto manifest = AssetLoader::LoadManifest(packaged))
        SetAssetLoader(std::make_shared<AssetLoader>(packaged, manifest, std::nullopt), packaged);
}

void AssetBundleSystem::OnDestroy() {
    if (!IsDuplicate() && m_assetLoader) m_assetLoader->UnloadAllAssetBundles();
    MonoSingleton::OnDestroy();
}

// Closes the old loader's bundles before letting go of it. A null loader is accepted: it leaves
// the system without one and empties the loading path, whatever path was passed.
void AssetBundleSystem::SetAssetLoader(std::shared_ptr<IAssetLoader> loader, std::string loadingPath) {
    if (m_assetLoader) m_assetLoader->UnloadAllAssetBundles();
    if (loader) loader->SetVariants(VariantList(m_loadedVariant));
    m_assetLoader = std::move(loader);
    m_loadingPath = m_assetLoader ? std::move(loadingPath) : std::string();
}

void AssetBundleSystem::Initialize(std::optional<std::string> variant,
                                   std::function<void(bool)> onCompleted) {
    StartCoroutine(InitializeRoutine(std::move(variant), std::move(onCompleted)));
}

// Picks a folder, closes the open bundles, and a frame later loads the manifest and installs a new
// loader. The parameters are taken by value because they are used again after the routine has been
// suspended.
Engine::Routine AssetBundleSystem::InitializeRoutine(std::optional<std::string> variant,
                                                     std::function<void(bool)> onCompleted) {
    Log(Engine::Format("Initialize with load type '{0}'",
                       std::string(Engine::EnumName(m_assetBundleLoadType).value_or(""))));
    std::string folder = AssetBundleConfig::GetAssetBundleDownloadPath();
    Log("The Local AssetBundle Path is " + folder);
    std::optional<std::string> version = AssetBundleConfig::SavedAssetVersion();
    const std::vector<std::string> savedVariants = AssetBundleConfig::SavedAssetVariants();
    std::optional<std::vector<std::string>> available = savedVariants;
    // Asking for no variant can't fail this test. With saved variants {"en"}, a request for "de"
    // does, and the packaged folder is used instead.
    const bool variantMissing =
        variant && std::find(savedVariants.begin(), savedVariants.end(), *variant) == savedVariants.end();
    if (!HasManifestBundle(folder) || !version || variantMissing) {
        // Version and variant list describe the download, so both are dropped along with its
        // folder. An empty optional for the variants makes AssetLoader::SetVariants accept any
        // request, whereas an empty list would refuse every named variant.
        folder = AssetBundleDef::GetStreamingAssetBundlesPath();
        version.reset();
        available.reset();
        Log("The Local AssetBundle Path Changed to " + folder);
    }
    // Cleared before the load is tried, so after a failure no version is reported. The previous
    // loader, manifest and loading path stay in place then, with the bundles closed.
    m_loadedAssetVersion.reset();
    if (m_assetLoader) m_assetLoader->UnloadAllAssetBundles();
    co_await Engine::NextFrame{};
    Log(Engine::Format("Start Loading AssetBundleManifest at frame {0}", Engine::Time::frameCount()));
    ManifestPtr manifest = AssetLoader::LoadManifest(folder);
    if (!manifest) {
        LogError("Manifest Asset Loading Failed!");
        if (onCompleted) onCompleted(false);
        co_return;
    }
    Log(Engine::Format("Finish Loading AssetBundleManifest at frame {0}", Engine::Time::frameCount()));
    m_assetBundleManifest = manifest;
    m_loadedAssetVersion = version;
    // Must be set before SetAssetLoader, which reads m_loadedVariant to set up the new loader.
    m_loadedVariant = variant;
    SetAssetLoader(std::make_shared<AssetLoader>(folder, manifest, available), folder);
    if (onCompleted) onCompleted(true);
}

// Simulate takes the requested version as loaded at once and reports success. That branch calls
// onFinished without testing it, so a callback must be given.
Engine::Routine AssetBundleSystem::DownloadCatalogs(RequestCatalogModel requestModel,
                                                    std::function<void(bool)> onFinished) {
    if (m_assetBundleLoadType == AssetBundleLoadType::Simulate) {
        Log("The AssetBundle load type Simulate, don't need to initialize download.");
        m_loadedAssetVersion = requestModel.Version;
        onFinished(true);
        co_return;
    }
    co_await AssetBundleDownloadService::I()->DownloadCatalogs(std::move(requestModel),
                                                               std::move(onFinished));
}

bool AssetBundleSystem::PrepareDownload(AssetBundlePackageType packageType) {
    if (m_assetBundleLoadType == AssetBundleLoadType::Simulate) return false;
    return AssetBundleDownloadService::I()->PrepareDownload(packageType, VariantList(m_loadedVariant));
}

bool AssetBundleSystem::PrepareLoadFromStreaming(
    AssetBundlePackageType packageType, const std::optional<std::vector<std::string>>& targetBundleNames) {
    if (m_assetBundleLoadType == AssetBundleLoadType::Simulate) return false;
    return AssetBundleDownloadService::I()->PrepareLoadFromStreaming(packageType, targetBundleNames,
                                                                     VariantList(m_loadedVariant));
}

// A successful download updates the recorded version but leaves the current loader installed;
// Initialize is what chooses the folder again. In Simulate, success is reported before this method
// returns.
void AssetBundleSystem::Download(std::function<void(bool)> onComplete,
                                 AssetBundleDownloadService::ProgressCallback onProgress) {
    if (m_assetBundleLoadType == AssetBundleLoadType::Simulate) {
        Log("The AssetBundle load type is Simulate, don't need to download.");
        onComplete(true);
        return;
    }
    Engine::Ref<AssetBundleSystem> self(this);
    AssetBundleDownloadService::I()->StartDownload(
        [self, onComplete](bool ok) {
            // The system may be destroyed while the download runs; in that case onComplete is not
            // called.
            if (!self) return;
            if (ok) {
                self->m_loadedAssetVersion = AssetBundleConfig::SavedAssetVersion();
                onComplete(true);
                return;
            }
            // After a failure the folder choice and loader are set up again for the same variant
            // before the caller hears of it. The result passed on is false even when that set-up
            // succeeds, because it stands for the download.
            self->Initialize(self->m_loadedVariant, [onComplete](bool) { onComplete(false); });
        },
        std::move(onProgress));
}

void AssetBundleSystem::StopDownload() {
    AssetBundleDownloadService::I()->StopDownload();
}

float AssetBundleSystem::FetchDownloadSize() const {
    return AssetBundleDownloadService::I()->FetchDownloadSize();
}

// Outside Simulate the folder is chosen anew after clearing, since the files the loader was built
// over may be gone. onComplete carries no result, so a failed initialisation shows only in the log
// and in the empty loaded version.
Engine::Routine AssetBundleSystem::ClearAssetBundleCaches(std::function<void()> onComplete) {
    AssetBundleDownloadService::I()->ClearDownloadCaches();
    if (m_assetBundleLoadType != AssetBundleLoadType::Simulate)
        co_await InitializeRoutine(m_loadedVariant, nullptr);
    if (onComplete) onComplete();
}

AssetPtr AssetBundleSystem::Load(const std::string& assetBundleName, const std::string& assetName,
                                 std::string_view typeName) {
    // Marked before the load and even without a loader, so a bundle whose load fails is still on
    // the keep list. Marks stay until ResetAssetBundleReferences.
    MarkAssetBundle(assetBundleName);
    return m_assetLoader ? m_assetLoader->LoadAsset(assetBundleName, assetName, typeName) : nullptr;
}

AssetList AssetBundleSystem::LoadAll(const std::string& assetBundleName, const std::string& assetName,
                                     std::string_view typeName) {
    MarkAssetBundle(assetBundleName);
    return m_assetLoader ? m_assetLoader->LoadAllAsset(assetBundleName, assetName, typeName) : AssetList();
}

// Not a coroutine itself: the checks and the marking happen during the call, and the loader's
// routine is handed back. The type name is copied into a string because the view may not outlive
// the call.
Engine::Routine AssetBundleSystem::LoadAssetAsync(const std::string& assetBundleName,
                                                  const std::string& assetName, std::string_view typeName,
                                                  std::function<void(AssetPtr)> onAssetLoaded) {
    if (!m_assetLoader) {
        onAssetLoaded(nullptr);
        return Engine::Routine();
    }
    MarkAssetBundle(assetBundleName);
    return m_assetLoader->LoadAssetAsync(assetBundleName, assetName, std::string(typeName),
                                         std::move(onAssetLoaded));
}

Engine::Routine AssetBundleSystem::LoadAllAssetAsync(
    const std::string& assetBundleName, const std::string& assetName, std::string_view typeName,
    std::function<void(std::optional<AssetList>)> onAssetLoaded) {
    if (!m_assetLoader) {
        // No value means the bundle could not be reached; an empty list, by contrast, means it
        // opened but held no matching asset.
        onAssetLoaded(std::nullopt);
        return Engine::Routine();
    }
    MarkAssetBundle(assetBundleName);
    return m_assetLoader->LoadAllAssetAsync(assetBundleName, assetName, std::string(typeName),
                                            std::move(onAssetLoaded));
}

std::vector<std::string> AssetBundleSystem::GetAllAssetNames(const std::string& assetBundleName) {
    MarkAssetBundle(assetBundleName);
    return m_assetLoader ? m_assetLoader->GetAllAssetNames(assetBundleName) : std::vector<std::string>();
}

// Does not mark the bundle, as only the manifest is consulted. Without a loader the result is a
// default hash, while a loader without a manifest answers with Hash128::AllSet.
Engine::Hash128 AssetBundleSystem::GetAssetBundleHash(const std::string& assetBundleName) {
    return m_assetLoader ? m_assetLoader->GetAssetBundleHash(assetBundleName) : Engine::Hash128();
}

// The manifest lists variant bundles under their full names, so a base name is first mapped to the
// chosen variant, such as "ui" to "ui.en". With a loader of another type the name is looked up as
// given.
std::vector<std::string> AssetBundleSystem::GetDependencies(const std::string& assetBundleName) const {
    if (!m_assetBundleManifest) return {};
    std::string name = assetBundleName;
    if (auto* loader = dynamic_cast<AssetLoader*>(m_assetLoader.get())) name = loader->RemapVariantName(name);
    return m_assetBundleManifest->GetAllDependencies(name);
}

void AssetBundleSystem::UnloadAssetBundle(const std::string& assetBundleName) {
    if (m_assetLoader) m_assetLoader->UnloadAssetBundle(assetBundleName);
}

void AssetBundleSystem::UnloadAll() {
    if (m_assetLoader) m_assetLoader->UnloadAllAssetBundles();
}

// The marked names are the bundles that stay open. With no marks the list is empty, so nothing is
// named to be kept.
void AssetBundleSystem::UnloadUnusedAssetBundles() {
    if (m_assetLoader)
        m_assetLoader->SafeUnloadAssetBundles(
            std::vector<std::string>(m_markedAssetBundles.begin(), m_markedAssetBundles.end()));
}

// The choice is stored even without a loader, and SetAssetLoader applies it to the next one
// installed. Repeating the current variant does nothing.
void AssetBundleSystem::SetLocaleVariant(const std::optional<std::string>& variant) {
    if (variant == m_loadedVariant) return;
    m_loadedVariant = variant;
    if (m_assetLoader) m_assetLoader->SetVariants(VariantList(variant));
}

}  // namespace Basalt::AssetBundle
