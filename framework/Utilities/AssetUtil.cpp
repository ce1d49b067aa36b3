#include "framework/Utilities/AssetUtil.h"

#include <filesystem>

namespace Basalt {
void AssetUtil::CreateSettingsFolders(const std::string& root) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(root) / RESOURCES_SETTINGS_PATH, ec);
}
}  // namespace Basalt
