#pragma once
// The resources folder: assets loaded by path. The content layer installs the loader; without
// one, or for a path it does not know, Load yields null without a message (callers fall back
// to defaults).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/loop/WorldReset.h"

namespace Engine {

// A resources-folder load that finishes on a later frame (or now through Finish).
class ResourceRequest : public BundleOperation {
public:
    const std::shared_ptr<Object>& asset() const { return m_asset; }

private:
    friend class Resources;
    void Run() override;
    std::string m_path;
    std::string m_typeName;
    std::shared_ptr<Object> m_asset;
};

class Resources {
public:
    // (path inside the resources folder, requested type name without namespace) -> asset or null.
    using Loader = std::function<std::shared_ptr<Object>(std::string_view path, std::string_view typeName)>;
    static void SetLoader(Loader loader) { LoaderRef() = std::move(loader); }

    // Repeated "/" count as one ("Languages/TypeSettings//English"), as folder joins make them.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        auto& loader = LoaderRef();
        if (!loader) return nullptr;
        if (path.find("//") == std::string_view::npos)
            return std::dynamic_pointer_cast<T>(loader(path, TypeName<T>()));
        const std::string clean = CollapseSlashes(path);
        return std::dynamic_pointer_cast<T>(loader(clean, TypeName<T>()));
    }
    static std::string CollapseSlashes(std::string_view path) {
        std::string clean;
        clean.reserve(path.size());
        for (char c : path)
            if (c != '/' || clean.empty() || clean.back() != '/') clean += c;
        return clean;
    }
    // The loader in place, so that a caller can serve some paths itself and pass the rest on.
    static const Loader& CurrentLoader() { return LoaderRef(); }

    // Every asset under a path: the asset at the path itself (with its sub-assets: an image
    // gives its texture and its sprite), or else each asset in the folder of that name and its
    // subfolders, in path order. Only those of the requested type are kept.
    using AllLoader =
        std::function<std::vector<std::shared_ptr<Object>>(std::string_view path, std::string_view typeName)>;
    static void SetAllLoader(AllLoader loader) { AllLoaderRef() = std::move(loader); }

    static std::shared_ptr<Object> Load(std::string_view path, std::string_view typeName) {
        auto& loader = LoaderRef();
        return loader ? loader(path, typeName) : nullptr;
    }
    static std::vector<std::shared_ptr<Object>> LoadAll(std::string_view path, std::string_view typeName) {
        auto& loader = AllLoaderRef();
        return loader ? loader(path, typeName) : std::vector<std::shared_ptr<Object>>();
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view path) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : LoadAll(path, TypeName<T>()))
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
        return out;
    }
    // Finishes on the next frame, or at once through the request's Finish.
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, std::string_view typeName);
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return LoadAsync(path, TypeName<T>());
    }

    // The name a type is known by in cache keys and loads: without namespace ("Texture2D").
    template <class T>
    static constexpr std::string_view TypeShortName() {
        return TypeName<T>();
    }

    // Drops loaded assets that nothing refers to any more (addressable assets whose loads were
    // all released, resources nobody holds).
    static void UnloadUnusedAssets();

private:
    static AllLoader& AllLoaderRef() {
        static AllLoader* loader = new AllLoader();
        [[maybe_unused]] static const bool reset = WorldReset::Register([] { *loader = AllLoader(); });
        return *loader;
    }
    static Loader& LoaderRef() {
        static Loader* loader = new Loader();
        [[maybe_unused]] static const bool reset = WorldReset::Register([] { *loader = Loader(); });
        return *loader;
    }
};

}  // namespace Engine
