#pragma once
// The resources folder: assets loaded by path. The content layer installs the loader; without
// one, or for a path it does not know, Load yields null without a message (callers fall back
// to defaults).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/loop/WorldReset.h"

namespace Engine {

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

    // Drops loaded assets that nothing refers to any more (addressable assets whose loads were
    // all released, resources nobody holds).
    static void UnloadUnusedAssets();

private:
    static Loader& LoaderRef() {
        static Loader* loader = new Loader();
        [[maybe_unused]] static const bool reset = WorldReset::Register([] { *loader = Loader(); });
        return *loader;
    }
};

}  // namespace Engine
