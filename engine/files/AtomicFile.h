#pragma once
// Whole-file writes that never leave a half-written file behind: the bytes go to a temporary
// file beside the target, are flushed to the device, and the temporary file is renamed over
// the target. A crash at any point leaves either the old or the new contents.
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::AtomicFile {

// The temporary file used while writing `path`; a stale one is overwritten by the next write.
std::filesystem::path TempPathFor(const std::filesystem::path& path);

// Writes `bytes` as the whole content of `path`. On failure the target is untouched, the
// temporary file is removed, and `error` (when given) says why.
bool Write(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

}  // namespace Engine::AtomicFile
