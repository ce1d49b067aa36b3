/*
 * Prepares paths on disk; creating a file makes its folder first, because opening an output stream
 * does not create missing folders.
 */
#include "game/Utilities/FileHelper.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace Tarn::Utilities::FileHelper {

void CreateDirectoryIfNotExist(const std::string& filePath) {
    std::filesystem::path folder = std::filesystem::path(filePath).parent_path();
    // A bare name such as "a.txt" has no parent part, so no folder is needed.
    if (folder.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) std::filesystem::create_directories(folder, ec);
}

void CreateFileIfNotExist(const std::string& filePath) {
    CreateDirectoryIfNotExist(filePath);
    std::ofstream(filePath, std::ios::binary | std::ios::trunc);
}

}  // namespace Tarn::Utilities::FileHelper
