#pragma once
// Stored preferences: typed key/value entries (text, 32-bit int, float) kept in memory and
// written to "PlayerPrefs.json" in the persistent data folder by Save. The file is read on
// first use and read again whenever the persistent data folder changes. A missing file is an
// empty store; an unreadable one is logged, read as empty and kept aside (".corrupt") at the
// next Save instead of being lost.
#include <string>
#include <string_view>

namespace Engine {

class PlayerPrefs {
public:
    static constexpr std::string_view kFileName = "PlayerPrefs.json";

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store when it changed since the last load or save; false when the write failed
    // (the previous file then stays as it was).
    static bool Save();

    // Drops unsaved changes and reads the file again, as a restart of the game would.
    static void Reload();
};

}  // namespace Engine
