#pragma once
// Loads a settings asset from the resources folder or makes a default one.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"

namespace Basalt {

class AssetUtil {
public:
    static constexpr const char* RESOURCES_PATH = "Assets/Resources";
    static inline const std::string RESOURCES_SETTINGS_PATH = std::string(RESOURCES_PATH) + "/Settings";

    // Never null: the asset at `path`, else a new default instance.
    template <class T>
    static std::shared_ptr<T> LoadOrCreateAsset(std::string_view path) {
        if (auto asset = Engine::Resources::Load<T>(path)) return asset;
        return std::make_shared<T>();
    }

    // Authoring helper: creates the resources folders under `root` when they do not exist.
    static void CreateSettingsFolders(const std::string& root = ".");
};

}  // namespace Basalt
