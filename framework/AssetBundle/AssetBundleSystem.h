#pragma once
// The front of the bundle services: chooses the folder to load from (the download folder when a
// complete download of this app version with the wanted variant is there, else the packaged
// folder), loads its manifest, installs the asset loader over it, passes catalogs, preparation
// and downloads to the download service, and loads assets by bundle and asset name, marking the
// bundles used so the rest can be closed later.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/async/Routine.h"
#include "engine/core/TypeName.h"
#include "framework/AssetBundle/AssetBundleDownloadService.h"
#include "framework/AssetBundle/AssetLoader.h"
#include "framework/Utilities/MonoSingleton.h"

namespace Basalt::AssetBundle {

class AssetBundleSystem : public MonoSingleton<AssetBundleSystem> {
public:
    void Awake() override;
    void OnDestroy() override;

    AssetBundleLoadType LoadType() const { return m_assetBundleLoadType; }
    void SetLoadType(AssetBundleLoadType type) { m_assetBundleLoadType = type; }
    const std::optional<std::string>& LoadedAssetVersion() const { return m_loadedAssetVersion; }
    const std::optional<std::string>& LoadedVariant() const { return m_loadedVariant; }
    const ManifestPtr& Manifest() const { return m_assetBundleManifest; }
    IAssetLoader* Loader() const { return m_assetLoader.get(); }
    const std::set<std::string>& MarkedAssetBundles() const { return m_markedAssetBundles; }
    // The folder the current loader reads ("" without a loader).
    const std::string& LoadingPath() const { return m_loadingPath; }

    void Initialize(std::optional<std::string> variant, std::function<void(bool)> onCompleted);
    // The initialisation itself, for callers that run it to its end.
    Engine::Routine InitializeRoutine(std::optional<std::string> variant,
                                      std::function<void(bool)> onCompleted);

    Engine::Routine DownloadCatalogs(RequestCatalogModel requestModel, std::function<void(bool)> onFinished);
    bool PrepareDownload(AssetBundlePackageType packageType);
    bool PrepareLoadFromStreaming(AssetBundlePackageType packageType,
                                  const std::optional<std::vector<std::string>>& targetBundleNames);
    void Download(std::function<void(bool)> onComplete,
                  AssetBundleDownloadService::ProgressCallback onProgress);
    void StopDownload();
    float FetchDownloadSize() const;
    Engine::Routine ClearAssetBundleCaches(std::function<void()> onComplete);

    AssetPtr Load(const std::string& assetBundleName, const std::string& assetName,
                  std::string_view typeName);
    AssetList LoadAll(const std::string& assetBundleName, const std::string& assetName,
                      std::string_view typeName);
    // An empty routine (none) when no loader is installed; the callback has then been called.
    Engine::Routine LoadAssetAsync(const std::string& assetBundleName, const std::string& assetName,
                                   std::string_view typeName, std::function<void(AssetPtr)> onAssetLoaded);
    Engine::Routine LoadAllAssetAsync(const std::string& assetBundleName, const std::string& assetName,
                                      std::string_view typeName,
                                      std::function<void(std::optional<AssetList>)> onAssetLoaded);
    template <class T>
    std::shared_ptr<T> Load(const std::string& assetBundleName, const std::string& assetName) {
        return std::dynamic_pointer_cast<T>(Load(assetBundleName, assetName, Engine::TypeName<T>()));
    }

    std::vector<std::string> GetAllAssetNames(const std::string& assetBundleName);
    Engine::Hash128 GetAssetBundleHash(const std::string& assetBundleName);
    std::vector<std::string> GetDependencies(const std::string& assetBundleName) const;

    void UnloadAssetBundle(const std::string& assetBundleName);
    void UnloadAll();
    void MarkAssetBundle(const std::string& assetBundleName) { m_markedAssetBundles.insert(assetBundleName); }
    void UnloadUnusedAssetBundles();
    void ResetAssetBundleReferences() { m_markedAssetBundles.clear(); }

    void SetLocaleVariant(const std::optional<std::string>& variant);
    void SetAssetLoader(std::shared_ptr<IAssetLoader> loader, std::string loadingPath = "");

    static void Reflect(Engine::TypeBuilder<AssetBundleSystem>&) {}

private:
    AssetBundleLoadType m_assetBundleLoadType = AssetBundleLoadType::Network;
    std::shared_ptr<IAssetLoader> m_assetLoader;
    ManifestPtr m_assetBundleManifest;
    std::set<std::string> m_markedAssetBundles;
    std::optional<std::string> m_loadedAssetVersion;
    std::optional<std::string> m_loadedVariant;
    std::string m_loadingPath;
};

inline const Engine::RegisterComponent<AssetBundleSystem> kAssetBundleSystemComponent;

}  // namespace Basalt::AssetBundle
