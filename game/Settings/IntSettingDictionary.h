#pragma once
// A string-keyed map that enumerates in insertion order. The settings tables keep their lookup
// maps in it; the values point at rows and groups the table itself owns.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tarn::Settings {

template <class T>
class IntSettingDictionary {
public:
    using Entry = std::pair<std::string, T*>;

    size_t Count() const { return m_entries.size(); }
    bool ContainsKey(std::string_view key) const { return m_index.find(key) != m_index.end(); }

    // Adds key -> value unless the key is already present; true when added.
    bool TryAdd(std::string key, T* value) {
        if (ContainsKey(key)) return false;
        m_index.emplace(key, value);
        m_entries.emplace_back(std::move(key), value);
        return true;
    }

    // The value of the key, or null.
    T* Find(std::string_view key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : it->second;
    }

    void Clear() {
        m_entries.clear();
        m_index.clear();
    }

    // Replaces the contents with a copy of another map's.
    void CopyFrom(const IntSettingDictionary& other) {
        if (&other == this) return;
        m_entries = other.m_entries;
        m_index = other.m_index;
    }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, T*, Hash, std::equal_to<>> m_index;  // the lookup, one hop
};

}  // namespace Tarn::Settings
