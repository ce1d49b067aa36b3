#pragma once
// Objects, ints and bools in the stored preferences. An object entry is the Base64 text of the
// UTF-8 bytes of the object's JSON; any type with nlohmann to_json/from_json can be stored
// (types whose to_json also accepts ordered_json keep their field order in the stored text).
// A stored object that cannot be decoded is logged and read as the default.
#include <concepts>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Base64.h"
#include "engine/text/Utf16.h"

namespace Basalt {

class DeviceCache {
public:
    // Stores `obj` under `key` and flushes the store to the device.
    template <class T>
    static void Set(std::string_view key, const T& obj) {
        Engine::PlayerPrefs::SetString(key, Engine::Base64::Encode(ToJsonText(obj)));
        Engine::PlayerPrefs::Save();
    }

    // The object under `key`; the default of T when the key is missing, holds empty text, or
    // holds text that is not Base64 of JSON of T (that case is logged).
    template <class T>
    static T Get(std::string_view key) {
        return Read<T>(key, T{});
    }

    // `defaultValue` when the key is missing or its entry is unreadable; an entry holding empty
    // text still reads as the default of T.
    template <class T>
    static T Get(std::string_view key, T defaultValue) {
        if (!Engine::PlayerPrefs::HasKey(key)) return defaultValue;
        return Read<T>(key, std::move(defaultValue));
    }

    // The key given as any value with a text form (numbers, registered enums ...).
    template <class T, class H>
    requires(!std::convertible_to<const H&, std::string_view>) static T Get(const H& key) {
        return Get<T>(std::string_view(Engine::Format("{0}", key)));
    }

    static void DeleteKey(std::string_view key) { Engine::PlayerPrefs::DeleteKey(key); }

    static void SetInt(std::string_view key, int number) { Engine::PlayerPrefs::SetInt(key, number); }
    static int GetInt(std::string_view key) { return Engine::PlayerPrefs::GetInt(key, 0); }

    static void SetBool(std::string_view key, bool flag) { Engine::PlayerPrefs::SetInt(key, flag ? 1 : 0); }
    static bool GetBool(std::string_view key, bool defaultVal = false) {
        return Engine::PlayerPrefs::GetInt(key, defaultVal ? 1 : 0) > 0;
    }

private:
    template <class T>
    static std::string ToJsonText(const T& obj) {
        if constexpr (requires(nlohmann::ordered_json & j, const T& v) { to_json(j, v); }) {
            nlohmann::ordered_json j = obj;
            return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        } else {
            nlohmann::json j = obj;
            return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }

    template <class T>
    static T Read(std::string_view key, T onUnreadable) {
        std::string stored = Engine::PlayerPrefs::GetString(key);
        if (stored.empty()) return T{};
        try {
            // Invalid UTF-8 reads as replacement characters, as a text decoder would give.
            std::string text = Engine::Utf16::ToUtf8(Engine::Utf16::FromUtf8(Engine::Base64::Decode(stored)));
            if constexpr (requires(const nlohmann::ordered_json& j, T& v) { from_json(j, v); })
                return nlohmann::ordered_json::parse(text).template get<T>();
            else
                return nlohmann::json::parse(text).template get<T>();
        } catch (const std::exception& e) {
            Engine::Debug::LogError(Engine::Format(
                "[DeviceCache] stored entry {0} is unreadable, using the default: {1}", key, e.what()));
            return onUnreadable;
        }
    }
};

}  // namespace Basalt
