/*
 * Callers work against IAssetLoader; AssetLoader is its implementation and holds the manifest, the
 * bundle loader and the variant table. Loading comes in two forms, one that returns its result
 * directly and one that runs as a routine and hands the result to a callback. Every load names its
 * bundle, asset and type as text, so the result comes back as a plain Engine::Object pointer that
 * the caller has to cast.
 */
#pragma once
// Loads assets out of the bundles of one folder through the bundle loader, and chooses the
// variant of every variant bundle (the variant table: base name -> name with the chosen variant).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "framework/AssetBundle/AssetBundleLoader.h"

namespace Basalt::AssetBundle {

using AssetPtr = std::shared_ptr<Engine::Object>;
using AssetList = std::vector<AssetPtr>;

// Types are passed by their short names (Engine::TypeName), so that one loader serves every type.
class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;
    virtual bool SetVariants(const std::vector<std::string>& variants) = 0;
    // A view is enough for the type name here, because the call is over before the caller's text
    // can go away. The routine forms take an owned string instead.
    virtual AssetPtr LoadAsset(const std::string& assetBundleName, const std::string& assetName,
                               std::string_view typeName) = 0;
    virtual AssetList LoadAllAsset(const std::string& assetBundleName, const std::string& assetName,
                                   std::string_view typeName) = 0;
    // The strings are taken by value on purpose: a routine goes on after the calling expression
    // has ended, and a reference to a temporary name would dangle after its first wait.
    virtual Engine::Routine LoadAssetAsync(std::string assetBundleName, std::string assetName,
                                           std::string typeName,
                                           std::function<void(AssetPtr)> onAssetLoaded) = 0;
    // The callback gets an optional list, so a receiver has to test it before reading. No list and
    // an empty list are different values.
    virtual Engine::Routine LoadAllAssetAsync(
        std::string assetBundleName, std::string assetName, std::string typeName,
        std::function<void(std::optional<AssetList>)> onAssetLoaded) = 0;
    virtual Engine::Hash128 GetAssetBundleHash(const std::string& assetBundleName) = 0;
    virtual std::vector<std::string> GetAllAssetNames(const std::string& assetBundleName) = 0;
    virtual void UnloadAssetBundle(const std::string& assetBundleName) = 0;
    virtual void UnloadAllAssetBundles() = 0;
    virtual void SafeUnloadAssetBundles(const std::vector<std::string>& stayAssetBundleNames) = 0;
};

// Holds its bundle loader in a unique_ptr, so an AssetLoader cannot be copied.
class AssetLoader : public IAssetLoader {
public:
    // `availableVariants` lists the variants present in the folder; none lets any be chosen.
    AssetLoader(std::string loadingPath, ManifestPtr manifest,
                std::optional<std::vector<std::string>> availableVariants);

    bool SetVariants(const std::vector<std::string>& variants) override;
    AssetPtr LoadAsset(const std::string& assetBundleName, const std::string& assetName,
                       std::string_view typeName) override;
    AssetList LoadAllAsset(const std::string& assetBundleName, const std::string& assetName,
                           std::string_view typeName) override;
    Engine::Routine LoadAssetAsync(std::string assetBundleName, std::string assetName, std::string typeName,
                                   std::function<void(AssetPtr)> onAssetLoaded) override;
    Engine::Routine LoadAllAssetAsync(std::string assetBundleName, std::string assetName,
                                      std::string typeName,
                                      std::function<void(std::optional<AssetList>)> onAssetLoaded) override;
    Engine::Hash128 GetAssetBundleHash(const std::string& assetBundleName) override;
    std::vector<std::string> GetAllAssetNames(const std::string& assetBundleName) override;
    void UnloadAssetBundle(const std::string& assetBundleName) override;
    void UnloadAllAssetBundles() override;
    void SafeUnloadAssetBundles(const std::vector<std::string>& stayAssetBundleNames) override;

    std::string RemapVariantName(const std::string& name);
    // The manifest of path + the platform folder name; null when there is none.
    static ManifestPtr LoadManifest(const std::string& path);

    // The reference points into an object this loader owns, so it must not be kept longer than the
    // loader itself.
    AssetBundleLoader& BundleLoader() { return *m_assetBundleLoader; }
    const ManifestPtr& Manifest() const { return m_assetBundleManifest; }
    // Returned by reference, so a holder sees later changes to the table; test that there is one
    // before looking a name up.
    const std::optional<std::map<std::string, std::string>>& VariantMap() const {
        return m_assetBundleVariantMap;
    }

private:
    ManifestPtr m_assetBundleManifest;
    // Declared after the manifest, so it is destroyed first, while this object still holds its
    // share of the manifest.
    std::unique_ptr<AssetBundleLoader> m_assetBundleLoader;
    std::optional<std::vector<std::string>> m_availableVariants;
    std::optional<std::map<std::string, std::string>> m_assetBundleVariantMap;
};

}  // namespace Basalt::AssetBundle
