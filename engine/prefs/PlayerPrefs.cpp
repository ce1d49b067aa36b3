/*
 * Keeps typed preferences in one in-memory map and writes them out as JSON when Save is called.
 * Getters, setters and deletes reach the shared Store through Ready, which loads the file on first
 * use or after its path has changed. Setters and deletes touch only memory and raise the dirty
 * flag; Save turns the map into text and lowers the flag after a successful write. A file that
 * cannot be parsed leaves an empty map and a mark that makes the next writing Save move the old
 * file away first.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>
#include <variant>

#include "engine/core/Debug.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/WorldReset.h"

namespace Engine {
namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

using Value = std::variant<std::string, int, float>;

struct Store {
    std::map<std::string, Value, std::less<>> entries;
    // The path the entries were read from, which is also where Save writes; Ready compares it with
    // the current path.
    fs::path loadedFrom;
    bool loaded = false;
    bool dirty = false;
    bool corruptOnDisk = false;  // the file there could not be read; keep it aside on save
};

// The reset callback is registered once, on the first call. When it runs, the store becomes empty
// and not loaded, so unsaved changes go and the next access reads the file again.
Store& S() {
    static Store store;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { store = Store(); });
    return store;
}

fs::path FilePath() {
    return FileSystem::PersistentDataPath() / std::string(PlayerPrefs::kFileName);
}

// JSON has no NaN or infinity, and the library would dump them as null, which FloatFromJson
// rejects; they travel as strings instead.
json FloatToJson(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return v;
}

// Accepts whole numbers too, so an entry {"float": 3} loads as 3.0. `out` is written only when the
// result is true.
bool FloatFromJson(const json& j, float& out) {
    if (j.is_number()) {
        out = j.get<float>();
        return true;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN")
            out = NAN;
        else if (s == "Infinity")
            out = INFINITY;
        else if (s == "-Infinity")
            out = -INFINITY;
        else
            return false;
        return true;
    }
    return false;
}

// Each key maps to an object with exactly one member, whose name gives the type, as in {"level":
// {"int": 3}}. The first bad entry throws and may leave `entries` partly filled, so the caller
// must clear it.
void ParseInto(const std::string& text, std::map<std::string, Value, std::less<>>& entries) {
    json root = json::parse(text);
    if (!root.is_object()) throw std::runtime_error("the top level is not an object");
    for (auto& [key, slot] : root.items()) {
        if (!slot.is_object() || slot.size() != 1) throw std::runtime_error("bad entry for key " + key);
        auto it = slot.begin();
        if (it.key() == "string" && it->is_string()) {
            entries[key] = it->get<std::string>();
        } else if (it.key() == "int" && it->is_number_integer()) {
            auto v = it->get<int64_t>();
            // Read as 64 bits first so that the range can be tested: 2147483648 is refused here
            // instead of wrapping to a negative int.
            if (v < INT32_MIN || v > INT32_MAX) throw std::runtime_error("int out of range for key " + key);
            entries[key] = static_cast<int>(v);
        } else if (float f; it.key() == "float" && FloatFromJson(*it, f)) {
            entries[key] = f;
        } else {
            throw std::runtime_error("bad entry for key " + key);
        }
    }
}

void Load(Store& s) {
    s.entries.clear();
    s.dirty = false;
    s.corruptOnDisk = false;
    // Set before the file is read, so a missing or unreadable file counts as loaded and is not
    // tried again on every access.
    s.loaded = true;
    s.loadedFrom = FilePath();
    std::error_code ec;
    if (!fs::exists(s.loadedFrom, ec)) return;
    std::ifstream in(s.loadedFrom, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        if (!in && !in.eof()) throw std::runtime_error("cannot read the file");
        ParseInto(text, s.entries);
    } catch (const std::exception& e) {
        s.entries.clear();
        s.corruptOnDisk = true;
        Debug::LogError("[PlayerPrefs] stored preferences unreadable, starting empty: " +
                        s.loadedFrom.string() + ": " + e.what());
    }
}

// Entry point for code that needs a loaded store. When the path has changed, Load replaces the
// entries, and changes not yet saved for the old path are dropped.
Store& Ready() {
    Store& s = S();
    if (!s.loaded || s.loadedFrom != FilePath()) Load(s);
    return s;
}

// Null when the key is absent or holds another type, so GetInt on a key set by SetFloat returns
// the default. The pointer refers into the map and must be used before the entry is changed or the
// store reloaded.
template <class T>
const T* Find(std::string_view key) {
    Store& s = Ready();
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return nullptr;
    return std::get_if<T>(&it->second);
}

void Put(std::string_view key, Value v) {
    Store& s = Ready();
    auto it = s.entries.find(key);
    if (it == s.entries.end())
        s.entries.emplace(std::string(key), std::move(v));
    else
        it->second = std::move(v);
    s.dirty = true;
}

}  // namespace

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const auto* v = Find<int>(key);
    return v ? *v : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto* v = Find<float>(key);
    return v ? *v : defaultValue;
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Store& s = Ready();
    return s.entries.find(key) != s.entries.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = Ready();
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return;
    s.entries.erase(it);
    s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& s = Ready();
    if (!s.entries.empty()) s.dirty = true;
    s.entries.clear();
}

bool PlayerPrefs::Save() {
    Store& s = Ready();
    // An unreadable file also stays where it is until some change makes the store dirty.
    if (!s.dirty) return true;
    json root = json::object();
    for (const auto& [key, value] : s.entries) {
        json slot = json::object();
        if (const auto* str = std::get_if<std::string>(&value))
            slot["string"] = *str;
        else if (const auto* i = std::get_if<int>(&value))
            slot["int"] = *i;
        else
            slot["float"] = FloatToJson(std::get<float>(value));
        root[key] = std::move(slot);
    }
    std::error_code ec;
    fs::create_directories(s.loadedFrom.parent_path(), ec);
    if (s.corruptOnDisk) {
        fs::path aside = s.loadedFrom;
        aside += ".corrupt";
        // Must come before the write, which would replace the unreadable file. If the rename
        // fails, both flags stay set and a later Save tries again.
        fs::rename(s.loadedFrom, aside, ec);
        if (ec) {
            Debug::LogError("[PlayerPrefs] cannot keep the unreadable file aside, not saving: " +
                            ec.message());
            return false;
        }
        Debug::LogWarning("[PlayerPrefs] unreadable preferences kept as " + aside.string());
        s.corruptOnDisk = false;
    }
    std::string error;
    // Invalid UTF-8 in a key or text is written as the replacement character; the library's
    // default handler would throw.
    const bool written = AtomicFile::WriteFlushedLater(
        s.loadedFrom, root.dump(1, '\t', false, json::error_handler_t::replace), &error);
    // These failures belong to earlier writes, so they are logged without changing this call's
    // result.
    for (const std::string& failure : AtomicFile::TakeFlushFailures())
        Debug::LogError("[PlayerPrefs] an earlier save may not have reached the device: " + failure);
    if (!written) {
        Debug::LogError("[PlayerPrefs] cannot save preferences: " + error);
        return false;
    }
    s.dirty = false;
    return true;
}

void PlayerPrefs::Reload() {
    Load(S());
}

}  // namespace Engine
