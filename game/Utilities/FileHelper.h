#pragma once
// Small file helpers for the save store and the photo files.
#include <string>

namespace Tarn::Utilities::FileHelper {

// Creates the folder that contains the path when it does not exist.
void CreateDirectoryIfNotExist(const std::string& filePath);
// Creates the containing folder when missing, then writes an empty file (an existing file is
// emptied).
void CreateFileIfNotExist(const std::string& filePath);

}  // namespace Tarn::Utilities::FileHelper
