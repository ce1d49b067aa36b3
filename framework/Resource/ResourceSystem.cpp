/*
 * Loads assets from bundles or, for an empty bundle name, from the resources folder, and caches
 * them under a key made of bundle, asset and type. Each load marks its key as in use. A cleanup
 * round is ResetAssetCacheReferences, then marking or preloading what is still needed, then Clear,
 * which drops the unmarked entries. The mark of a key that has no entry yet waits in
 * m_markedCacheKeys until Store moves it into the entry.
 */
#include "framework/Resource/ResourceSystem.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/reflection/Registration.h"
#include "framework/AssetBundle/AssetBundleSystem.h"
#include "framework/Logger/LogType.h"
#include "framework/Logger/Logger.h"

template struct Engine::RegisterComponent<Basalt::Resource::ResourceSystem>;

namespace Basalt::Resource {

namespace {
constexpr std::string_view kTag = "[ResourceSystem] - ";
void Log(const std::string& text) {
    Logger::Log(LogType::Resource, std::string(kTag) + text);
}
void LogError(const std::string& text) {
    Logger::LogError(LogType::Resource, std::string(kTag) + text);
}
// May be null; the callers check before use.
AssetBundle::AssetBundleSystem* Bundles() {
    return AssetBundle::AssetBundleSystem::I();
}
}  // namespace

std::string ResourceSystem::MakeKey(std::string_view bundle, std::string_view asset, std::string_view type) {
    // Bundle "ui", asset "Icon" and type "Sprite" give "ui/Icon.Sprite"; an empty bundle gives
    // "/Icon.Sprite". The 2 in the reserved size is for the two separators.
    std::string key;
    key.reserve(bundle.size() + asset.size() + type.size() + 2);
    key.append(bundle).append("/").append(asset).append(".").append(type);
    return key;
}

bool ResourceSystem::RootCarries(const Engine::Prefab& prefab, std::string_view componentType) {
    const auto& tree = prefab.Tree();
    auto it = tree.find("components");
    if (it == tree.end() || !it->is_array()) return false;
    for (const auto& c : *it) {
        // An entry that is not an object is treated like one without a type and skipped. The type
        // name has to match exactly, so a derived component does not count as its base.
        auto type = c.is_object() ? c.find("$type") : c.end();
        if (type != c.end() && type->is_string() && type->get<std::string>() == componentType) return true;
    }
    return false;
}

void ResourceSystem::WriteCallbackError(const char* what) {
    std::fprintf(stderr, "%s\n", what);
}

void ResourceSystem::LogAsyncMissing(const std::string& assetBundleName, const std::string& assetName) {
    LogError("Failed to load asset '" + assetName + "' from bundle '" + assetBundleName +
             "' async, the asset didn't exist in the project.");
}

const LoadedResource* ResourceSystem::Cached(std::string_view key) const {
    // A plain lookup that leaves the mark alone, so reading an entry this way does not keep it
    // through the next Clear.
    auto it = m_loadedResources.find(key);
    return it == m_loadedResources.end() ? nullptr : &it->second;
}

bool ResourceSystem::IsMarked(std::string_view key) const {
    // A loaded entry's own flag decides; the set of pending keys is asked just for keys without an
    // entry.
    if (auto it = m_loadedResources.find(key); it != m_loadedResources.end()) return it->second.Marked;
    return m_markedCacheKeys.find(key) != m_markedCacheKeys.end();
}

void ResourceSystem::Mark(std::string_view key) {
    if (auto it = m_loadedResources.find(key); it != m_loadedResources.end()) {
        it->second.Marked = true;
        return;
    }
    if (m_markedCacheKeys.find(key) == m_markedCacheKeys.end()) m_markedCacheKeys.emplace(key);
}

LoadedResource& ResourceSystem::Store(const std::string& key, LoadedResource resource) {
    // The key leaves the pending set as its entry is created, so a mark is held in one place. An
    // entry already under the key is replaced.
    m_markedCacheKeys.erase(key);
    resource.Marked = true;  // every load marks its key first
    return m_loadedResources.insert_or_assign(key, std::move(resource)).first->second;
}

const LoadedResource* ResourceSystem::PreloadCore(const std::string& bundle, const std::string& asset,
                                                  std::string_view loadType, std::string_view assetType) {
    // The key is built in a reused member buffer, so a cache hit need not allocate a new string.
    // It must have the same form as MakeKey's, or the synchronous and asynchronous loads would no
    // longer find each other's entries.
    m_key.clear();
    m_key.append(bundle).append("/").append(asset).append(".").append(assetType);
    if (auto it = m_loadedResources.find(m_key); it != m_loadedResources.end()) {
        it->second.Marked = true;
        return &it->second;
    }
    Mark(m_key);
    // A copy of its own, because each PreloadCore call rewrites m_key and the key is needed again
    // after the load.
    const std::string key = m_key;
    AssetPtr loaded;
    if (bundle.empty()) {
        // Written as it always was: the line shows for every resources-folder load, found or not.
        Log("Failed to load asset '" + asset + "' from bundle '" + bundle +
            "', load it form Resources instead.");
        loaded = Engine::Resources::Load(asset, loadType);
    } else if (auto* system = Bundles()) {
        loaded = system->Load(bundle, asset, loadType);
    }
    // Also reached when there is no bundle system. A failure is not cached: the key stays marked
    // as pending, and the next call tries to load again.
    if (!loaded) {
        Log("Failed to load asset '" + asset + "' from Resources.");
        return nullptr;
    }
    return &Store(key, LoadedResource(bundle, std::move(loaded)));
}

const LoadedResource* ResourceSystem::PreloadAllCore(const std::string& bundle, const std::string& asset,
                                                     std::string_view loadType, std::string_view assetType) {
    const std::string key = MakeKey(bundle, asset, assetType);
    // Marked ahead of the lookup, so a cached entry is marked as well as a new one.
    Mark(key);
    if (auto it = m_loadedResources.find(key); it != m_loadedResources.end()) return &it->second;
    std::vector<AssetPtr> loaded;
    if (bundle.empty()) {
        Log("Failed to load asset '" + asset + "' from bundle '" + bundle +
            "', load it form Resources instead.");
        loaded = Engine::Resources::LoadAll(asset, loadType);
    } else if (auto* system = Bundles()) {
        loaded = system->LoadAll(bundle, asset, loadType);
    }
    if (loaded.empty()) {
        LogError("Failed to load asset '" + asset + "', the asset didn't exist in the project");
        return nullptr;
    }
    return &Store(key, LoadedResource(bundle, std::move(loaded)));
}

Engine::Routine ResourceSystem::PreloadAsyncCore(std::string bundle, std::string asset, std::string loadType,
                                                 std::string assetType, bool all) {
    // Resources-folder loads run synchronously inside the coroutine, which then ends without
    // waiting a frame.
    if (bundle.empty()) {
        if (all)
            PreloadAllCore(bundle, asset, loadType, assetType);
        else
            PreloadCore(bundle, asset, loadType, assetType);
        co_return;
    }
    co_await PreloadAssetBundleAsyncCore(std::move(bundle), std::move(asset), std::move(loadType),
                                         std::move(assetType), all);
}

// The strings are taken by value because the coroutine still needs them after it has been
// suspended, when the caller's own may be gone.
Engine::Routine ResourceSystem::PreloadAssetBundleAsyncCore(std::string bundle, std::string asset,
                                                            std::string loadType, std::string assetType,
                                                            bool all) {
    const std::string key = MakeKey(bundle, asset, assetType);
    Mark(key);
    // A cached asset needs no load, and the line above has already renewed its mark.
    if (m_loadedResources.count(key)) co_return;
    const int startFrame = Engine::Time::frameCount();
    // Shared with the callbacks, so whichever of them runs last still writes to a live vector.
    auto result = std::make_shared<std::vector<AssetPtr>>();
    auto* system = Bundles();
    Engine::Routine routine;
    if (system) {
        if (all)
            routine = system->LoadAllAssetAsync(bundle, asset, loadType,
                                                [result](std::optional<std::vector<AssetPtr>> a) {
                                                    if (a) *result = std::move(*a);
                                                });
        else
            routine = system->LoadAssetAsync(bundle, asset, loadType, [result](AssetPtr a) {
                if (a) result->push_back(std::move(a));
            });
    }
    // The routine is empty when there is no bundle system or when it gave none back; the coroutine
    // then still takes one frame.
    if (routine)
        co_await std::move(routine);
    else
        co_await Engine::NextFrame{};
    // Nothing arrived, so nothing is stored and the key stays pending. This also guards the
    // front() below.
    if (result->empty()) co_return;
    if (all)
        Store(key, LoadedResource(bundle, std::move(*result)));
    else
        Store(key, LoadedResource(bundle, result->front()));
    Log(Engine::Format("Loading AssetBundle '{0}' has done from frame {1} to frame {2}.", asset, startFrame,
                       Engine::Time::frameCount()));
}

// Lists the bundles behind the cached assets in name order, each followed by its dependencies,
// without repeats: if "a" and "b" are cached and "a" depends on "c" and "b", the result is a, c,
// b. Assets from the resources folder show up as an empty name, for which no dependencies are
// asked.
std::vector<std::string> ResourceSystem::LoadedAssetBundles() const {
    std::vector<std::string> out;
    auto add = [&](const std::string& name) {
        if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    };
    std::vector<std::string> bundles;
    for (const auto& [key, loaded] : m_loadedResources)
        if (std::find(bundles.begin(), bundles.end(), loaded.AssetBundleName) == bundles.end())
            bundles.push_back(loaded.AssetBundleName);
    std::sort(bundles.begin(), bundles.end());
    // Once the bundle system is destroyed it is no longer asked for, and the names are listed
    // without their dependencies.
    auto* system = AssetBundle::AssetBundleSystem::IsDestroyed() ? nullptr : Bundles();
    for (const auto& name : bundles) {
        add(name);
        if (system && !name.empty())
            for (const auto& dep : system->GetDependencies(name)) add(dep);
    }
    return out;
}

void ResourceSystem::MarkAssetBundle(const std::string& assetBundleName) {
    // Marking inside the loop is possible because these keys all have entries: Mark then just sets
    // a flag and changes neither container.
    for (const auto& [key, loaded] : m_loadedResources)
        if (key.starts_with(assetBundleName)) Mark(key);
    if (auto* system = Bundles()) system->MarkAssetBundle(assetBundleName);
}

void ResourceSystem::ResetAssetCacheReferences() {
    // Bundle references and asset marks are reset together, so that both sides start the round
    // from nothing.
    if (auto* system = Bundles()) system->ResetAssetBundleReferences();
    m_markedCacheKeys.clear();
    for (auto& [key, loaded] : m_loadedResources) loaded.Marked = false;
}

void ResourceSystem::Clear(bool clearAll) {
    // A full clear ignores the marks. Either way the pending keys are left as they are;
    // ResetAssetCacheReferences is what empties them.
    if (clearAll)
        m_loadedResources.clear();
    else
        std::erase_if(m_loadedResources, [](const auto& kv) { return !kv.second.Marked; });
    // The cache has to let go of its entries first, since an asset it still holds would count as
    // used in the unloading that follows.
    if (auto* system = Bundles()) system->UnloadUnusedAssetBundles();
    Engine::Resources::UnloadUnusedAssets();
}

}  // namespace Basalt::Resource
