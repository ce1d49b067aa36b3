#pragma once
// The persistent data folder and file access inside it. Paths given here are relative to the
// folder; absolute paths and paths that climb out of it ("..") are refused. Writes are atomic
// (AtomicFile). Failures are logged and reported by the return value, never thrown.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FileSystem {
public:
    // Defaults to "persistent" under the working folder; the front end and tests set it.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path root);

    // True for a relative path with no ".." component and no root or drive that names
    // something inside the folder ("." and "./" name the folder itself and are refused).
    static bool IsSafeRelativePath(std::string_view relative);
    // The full path inside the persistent folder; nothing (and a log line) for an unsafe path.
    static std::optional<std::filesystem::path> Resolve(std::string_view relative);
    // The stricter test for names that come from outside (a downloaded catalog): relative, made
    // of non-empty parts separated by "/", none of them "." or "..", and no backslash, colon, NUL
    // or other control character anywhere.
    static bool IsCleanRelativeName(std::string_view relative);

    static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view relative);
    static std::optional<std::string> ReadText(std::string_view relative);
    // Creates missing parent folders.
    static bool WriteBytes(std::string_view relative, std::span<const uint8_t> bytes);
    static bool WriteText(std::string_view relative, std::string_view text);
    // WriteText without the flush to the device (AtomicFile::WriteUnflushed): for indexes of
    // files that are themselves not flushed, rewritten often and rebuilt when lost.
    static bool WriteTextUnflushed(std::string_view relative, std::string_view text);

    static bool Exists(std::string_view relative);
    static bool CreateDirectory(std::string_view relative);
    // Removes a file or a folder with its contents; true when nothing is left there.
    static bool Delete(std::string_view relative);
    // Renames a file or folder inside the persistent folder; the destination's parent must exist
    // and nothing may stand at the destination.
    static bool Move(std::string_view from, std::string_view to);
    // Names of the entries of a folder (the root for ""), sorted; empty when it is missing.
    static std::vector<std::string> List(std::string_view relative = {});
};

}  // namespace Engine
