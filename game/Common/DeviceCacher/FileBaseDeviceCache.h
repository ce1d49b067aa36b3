#pragma once
// Records and plain values in a file-based preferences store. A record is stored as the
// Base64 text of its UTF-8 JSON (fields in declared order, enumerations as numbers where the
// record says so); integers as the store's integers; flags as 1 or 0.
//
// There is one store per file, opened on first use and kept for the process. The operations
// without a store argument use the targeted file (Init); the others use the store they are
// given, so touching another file never changes which file everybody else uses.
//
// A stored value that cannot be decoded (bad Base64, bad JSON, wrong shape) is logged once, the
// file is copied aside before anything can overwrite it, and the value reads as absent.
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/FileBasedPrefs.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Common {

class FileBaseDeviceCache {
public:
    using Store = Engine::FileBasedPrefs;
    using Settings = Engine::FileBasedPrefs::Settings;

    // The default file: "DeviceCache" in the persistent data folder.
    static Settings DefaultSettings();

    // Targets the file of these settings (opening its store on first use).
    static void Init(const Settings& settings);
    static void Init();
    // The store of one file, opened on first use.
    static Store& Open(const Settings& settings);
    // The targeted store; the default file when nothing was targeted yet.
    static Store& Current();
    // Forgets every open store and the target, so the next access reads the files again (a
    // restart of the game inside one process).
    static void CloseAll();

    template <class T>
    static T Get(std::string_view key, T defaultValue) {
        return Get<T>(Current(), key, std::move(defaultValue));
    }
    template <class T>
    static std::optional<T> Get(std::string_view key) {
        return Get<T>(Current(), key);
    }
    template <class T>
    static void Set(std::string_view key, const T& obj) {
        Set<T>(Current(), key, obj);
    }

    template <class T>
    static T Get(Store& store, std::string_view key, T defaultValue) {
        if (auto value = Get<T>(store, key)) return std::move(*value);
        return defaultValue;
    }
    // Nothing for an absent key, an empty text or a damaged value.
    template <class T>
    static std::optional<T> Get(Store& store, std::string_view key) {
        T obj{};
        if (!Read(store, key, Engine::TypeOf<T>(), &obj)) return std::nullopt;
        return obj;
    }
    // False when the value could not be written (logged by the store).
    template <class T>
    static bool Set(Store& store, std::string_view key, const T& obj) {
        return Write(store, key, Engine::TypeOf<T>(), &obj);
    }

    static void SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
    static int GetInt(std::string_view key) { return Current().GetInt(key).value_or(0); }
    static void SetBool(std::string_view key, bool value) { Current().SetInt(key, value ? 1 : 0); }
    static bool GetBool(std::string_view key, bool defaultValue) {
        return Current().GetInt(key).value_or(defaultValue ? 1 : 0) > 0;
    }
    static bool HasKey(std::string_view key) { return Current().HasKey(key); }
    static void DeleteKey(std::string_view key) { Current().DeleteKey(key); }

    // JSON -> UTF-8 -> Base64, and back.
    static std::string Encode(const Engine::TypeInfo& type, const void* obj);
    static bool Decode(std::string_view text, const Engine::TypeInfo& type, void* obj, std::string* error);

private:
    static bool Read(Store& store, std::string_view key, const Engine::TypeInfo& type, void* obj);
    static bool Write(Store& store, std::string_view key, const Engine::TypeInfo& type, const void* obj);
};

}  // namespace Tarn::Common
