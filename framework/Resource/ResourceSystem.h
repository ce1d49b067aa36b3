#pragma once
// The one entry for loading assets by bundle name and asset name: with a bundle name through the
// asset-bundle system, with an empty one from the resources folder. Every loaded asset is cached
// under "{bundle}/{asset}.{type}"; loads mark what they touch, and Clear(false) drops what was not
// marked since the last ResetAssetCacheReferences and closes the bundles no longer needed.
//
// Templates are cached once under the type name "prefab" and served as any of their components:
// asked for as a component type, the cached template is handed out when its root carries that
// component (templates are data here; a copy is made with Instantiate).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/TypeName.h"
#include "framework/Utilities/MonoSingleton.h"

namespace Basalt::Resource {

using AssetPtr = std::shared_ptr<Engine::Object>;

struct LoadedResource {
    std::string AssetBundleName;
    AssetPtr Resource;
    std::vector<AssetPtr> Resources;
    // Marked since the last reset (the mark of a cached key lives here, so a hit is one lookup).
    bool Marked = true;

    LoadedResource(std::string bundle, AssetPtr asset)
        : AssetBundleName(std::move(bundle)), Resource(asset), Resources{std::move(asset)} {}
    LoadedResource(std::string bundle, std::vector<AssetPtr> assets)
        : AssetBundleName(std::move(bundle)),
          Resource(assets.size() == 1 ? assets.front() : nullptr),
          Resources(std::move(assets)) {}
};

// Scene-object types: the template itself, a scene object, or any component type.
template <class T>
inline constexpr bool IsPrefabType =
    std::is_same_v<T, Engine::Prefab> || std::is_same_v<T, Engine::GameObject> ||
    std::is_base_of_v<Engine::Component, T>;

// The type names of T, made once at compile time: "prefab" for scene-object types, else T's short
// name; and the type a load asks the loaders for.
template <class T>
inline constexpr std::string_view AssetTypeOf = IsPrefabType<T> ? std::string_view("prefab")
                                                                : Engine::TypeName<T>();
template <class T>
inline constexpr std::string_view LoadTypeOf = IsPrefabType<T> ? std::string_view("Prefab")
                                                               : Engine::TypeName<T>();

// What a load of T hands out: the template for scene-object types, else the asset itself.
template <class T>
using Loaded = std::conditional_t<IsPrefabType<T>, std::shared_ptr<Engine::Prefab>, std::shared_ptr<T>>;

class ResourceSystem : public MonoSingleton<ResourceSystem> {
public:
    template <class T>
    static constexpr bool IsPrefab() {
        return IsPrefabType<T>;
    }
    template <class T>
    static constexpr std::string_view GetAssetType() {
        return AssetTypeOf<T>;
    }
    template <class T>
    static std::string GetCacheKey(std::string_view assetBundleName, std::string_view assetName) {
        return MakeKey(assetBundleName, assetName, GetAssetType<T>());
    }
    static std::string MakeKey(std::string_view bundle, std::string_view asset, std::string_view type);

    template <class T>
    static Loaded<T> SafeCast(const AssetPtr& asset) {
        if constexpr (IsPrefabType<T>) {
            auto prefab = std::dynamic_pointer_cast<Engine::Prefab>(asset);
            if constexpr (std::is_base_of_v<Engine::Component, T>) {
                if (!prefab || !RootCarries(*prefab, Engine::TypeName<T>())) return nullptr;
            }
            return prefab;
        } else {
            return std::dynamic_pointer_cast<T>(asset);
        }
    }
    template <class T>
    static std::vector<Loaded<T>> SafeCast(const std::vector<AssetPtr>& assets) {
        std::vector<Loaded<T>> out;
        for (const auto& a : assets)
            if (auto t = SafeCast<T>(a)) out.push_back(std::move(t));
        return out;
    }
    // A missing callback is skipped; an error it raises is written to the console only.
    template <class A>
    static void SafeCall(const std::function<void(A)>& callback, A argument) {
        if (!callback) return;
        try {
            callback(std::move(argument));
        } catch (const std::exception& e) {
            WriteCallbackError(e.what());
        } catch (...) {
            WriteCallbackError("unknown error");
        }
    }

    template <class T>
    Loaded<T> Load(const std::string& assetBundleName, const std::string& assetName) {
        const LoadedResource* cached =
            PreloadCore(assetBundleName, assetName, LoadTypeName<T>(), GetAssetType<T>());
        return cached ? SafeCast<T>(cached->Resource) : nullptr;
    }
    template <class T>
    Loaded<T> Load(const std::string& assetName) {
        return Load<T>("", assetName);
    }
    template <class T>
    std::optional<std::vector<Loaded<T>>> LoadAll(const std::string& assetBundleName,
                                                  const std::string& assetName) {
        const LoadedResource* cached =
            PreloadAllCore(assetBundleName, assetName, LoadTypeName<T>(), GetAssetType<T>());
        if (!cached) return std::nullopt;
        return SafeCast<T>(cached->Resources);
    }
    template <class T>
    std::optional<std::vector<Loaded<T>>> LoadAll(const std::string& assetName) {
        return LoadAll<T>("", assetName);
    }

    template <class T>
    void Preload(const std::string& assetBundleName, const std::string& assetName) {
        PreloadCore(assetBundleName, assetName, LoadTypeName<T>(), GetAssetType<T>());
    }
    template <class T>
    void PreloadAll(const std::string& assetBundleName, const std::string& assetName) {
        PreloadAllCore(assetBundleName, assetName, LoadTypeName<T>(), GetAssetType<T>());
    }

    template <class T>
    void LoadAsync(const std::string& assetBundleName, const std::string& assetName,
                   std::function<void(Loaded<T>)> callback) {
        StartCoroutine(StartLoadAsync<T>(assetBundleName, assetName, std::move(callback)));
    }
    template <class T>
    void LoadAsync(const std::string& assetName, std::function<void(Loaded<T>)> callback) {
        LoadAsync<T>("", assetName, std::move(callback));
    }
    template <class T>
    void LoadAllAsync(const std::string& assetBundleName, const std::string& assetName,
                      std::function<void(std::optional<std::vector<Loaded<T>>>)> callback) {
        StartCoroutine(StartLoadAllAsync<T>(assetBundleName, assetName, std::move(callback)));
    }

    template <class T>
    Engine::Routine PreloadAsync(std::string assetBundleName, std::string assetName) {
        return PreloadAsyncCore(std::move(assetBundleName), std::move(assetName),
                                std::string(LoadTypeName<T>()), std::string(GetAssetType<T>()), false);
    }
    template <class T>
    Engine::Routine PreloadAllAsync(std::string assetBundleName, std::string assetName) {
        return PreloadAsyncCore(std::move(assetBundleName), std::move(assetName),
                                std::string(LoadTypeName<T>()), std::string(GetAssetType<T>()), true);
    }
    template <class T>
    Engine::Routine PreloadAssetBundleAsync(std::string assetBundleName, std::string assetName) {
        return PreloadAssetBundleAsyncCore(std::move(assetBundleName), std::move(assetName),
                                           std::string(LoadTypeName<T>()), std::string(GetAssetType<T>()),
                                           false);
    }
    template <class T>
    Engine::Routine PreloadAllAssetBundleAsync(std::string assetBundleName, std::string assetName) {
        return PreloadAssetBundleAsyncCore(std::move(assetBundleName), std::move(assetName),
                                           std::string(LoadTypeName<T>()), std::string(GetAssetType<T>()),
                                           true);
    }

    template <class T>
    Engine::Routine StartLoadAsync(std::string assetBundleName, std::string assetName,
                                   std::function<void(Loaded<T>)> callback) {
        co_await PreloadAsync<T>(assetBundleName, assetName);
        if (const LoadedResource* cached = Cached(GetCacheKey<T>(assetBundleName, assetName))) {
            SafeCall<Loaded<T>>(callback, SafeCast<T>(cached->Resource));
        } else {
            LogAsyncMissing(assetBundleName, assetName);
            SafeCall<Loaded<T>>(callback, nullptr);
        }
    }
    template <class T>
    Engine::Routine StartLoadAllAsync(std::string assetBundleName, std::string assetName,
                                      std::function<void(std::optional<std::vector<Loaded<T>>>)> callback) {
        co_await PreloadAllAsync<T>(assetBundleName, assetName);
        if (const LoadedResource* cached = Cached(GetCacheKey<T>(assetBundleName, assetName))) {
            SafeCall<std::optional<std::vector<Loaded<T>>>>(callback, SafeCast<T>(cached->Resources));
        } else {
            LogAsyncMissing(assetBundleName, assetName);
            SafeCall<std::optional<std::vector<Loaded<T>>>>(callback, std::nullopt);
        }
    }

    std::vector<std::string> LoadedAssetBundles() const;
    void MarkAssetBundle(const std::string& assetBundleName);
    void Clear(bool clearAll);
    void ResetAssetCacheReferences();

    // For inspection and tests.
    size_t CacheCount() const { return m_loadedResources.size(); }
    const LoadedResource* Cached(std::string_view key) const;
    bool IsMarked(std::string_view key) const;

    static void Reflect(Engine::TypeBuilder<ResourceSystem>&) {}

private:
    template <class T>
    static constexpr std::string_view LoadTypeName() {
        return LoadTypeOf<T>;
    }
    static bool RootCarries(const Engine::Prefab& prefab, std::string_view componentType);
    static void WriteCallbackError(const char* what);
    static void LogAsyncMissing(const std::string& assetBundleName, const std::string& assetName);

    // Computes and marks the key; the cached entry, loaded now when missing; null when nothing loads.
    const LoadedResource* PreloadCore(const std::string& bundle, const std::string& asset,
                                      std::string_view loadType, std::string_view assetType);
    const LoadedResource* PreloadAllCore(const std::string& bundle, const std::string& asset,
                                         std::string_view loadType, std::string_view assetType);
    Engine::Routine PreloadAsyncCore(std::string bundle, std::string asset, std::string loadType,
                                     std::string assetType, bool all);
    Engine::Routine PreloadAssetBundleAsyncCore(std::string bundle, std::string asset, std::string loadType,
                                                std::string assetType, bool all);
    // Marks a key: on its cache entry, or in the set when it is not cached.
    void Mark(std::string_view key);
    LoadedResource& Store(const std::string& key, LoadedResource resource);

    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, LoadedResource, KeyHash, std::equal_to<>> m_loadedResources;
    std::unordered_set<std::string, KeyHash, std::equal_to<>> m_markedCacheKeys;  // marked, not cached
    std::string m_key;  // scratch: a cache hit builds its key here without allocating
};

inline const Engine::RegisterComponent<ResourceSystem> kResourceSystemComponent;

}  // namespace Basalt::Resource
