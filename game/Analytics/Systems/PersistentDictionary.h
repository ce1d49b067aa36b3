#pragma once
// A dictionary that keeps its content across launches in the save store (the current file of
// FileBaseDeviceCache) under one key of its own, as plain indented JSON text: one object whose
// member names are the keys written as text (integer keys in decimal) and whose members are the
// values (numbers for numbers, strings for strings).
//
// Changes go through Dict(), which counts them; a per-frame check writes the whole dictionary
// when the count moved, so a change is stored at the latest on the next frame and a frame with
// no change costs one comparison. Construction writes the loaded (or new empty) content back at
// once, which also replaces stored text that could not be read.
//
//   PersistentDictionary<int, float> times("TarnDemoFlowEvents");
//   times.Dict().Set(10102, 12.5f);   // stored as {"10102": 12.5} on the next frame
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Tarn::Analytics {

namespace detail {
// The member name of a key, and back (nothing when the text is no key of that type).
std::string KeyText(int key);
const std::string& KeyText(const std::string& key);
std::optional<int> ParseKey(std::string_view text, const int*);
std::optional<std::string> ParseKey(std::string_view text, const std::string*);

// One member value written as JSON text; false when the value has no JSON form (a float that is
// not finite), which leaves the member out.
bool AppendValue(std::string& out, float value);
bool AppendValue(std::string& out, int value);
bool AppendValue(std::string& out, const std::string& value);

// A flat JSON object of scalar members as (name, value) callbacks; false for anything else
// (bad text, nesting, an array, a value the sink refuses). Null members are skipped.
struct FlatJsonSink {
    virtual ~FlatJsonSink() = default;
    virtual bool Number(std::string_view name, double value, bool integral, int64_t integer) = 0;
    virtual bool String(std::string_view name, std::string&& value) = 0;
};
bool ReadFlatJsonObject(std::string_view text, FlatJsonSink& sink);

// The save store's text under the key, and writing and deleting it.
std::optional<std::string> ReadStored(std::string_view key);
void WriteStored(std::string_view key, std::string_view text);
void DeleteStored(std::string_view key);

// The per-frame check (one hook for all of them); removed again by id.
int AddFrameCheck(void (*check)(void*), void* target, const uint64_t* changes, const uint64_t* saved);
void RemoveFrameCheck(int id);
}  // namespace detail

// The content of a persistent dictionary: a sorted map whose changes are counted.
template <class K, class V>
class ObservedDictionary {
public:
    using Map = std::map<K, V, std::less<>>;

    // Adds or replaces the entry.
    void Set(const K& key, V value) {
        m_map.insert_or_assign(key, std::move(value));
        ++m_changes;
    }
    bool Remove(const K& key) {
        if (m_map.erase(key) == 0) return false;
        ++m_changes;
        return true;
    }
    void Clear() {
        if (m_map.empty()) return;
        m_map.clear();
        ++m_changes;
    }
    template <class Q>
    bool ContainsKey(const Q& key) const {
        return m_map.find(key) != m_map.end();
    }
    // The entry's value, or null.
    template <class Q>
    const V* Find(const Q& key) const {
        auto it = m_map.find(key);
        return it == m_map.end() ? nullptr : &it->second;
    }
    std::size_t size() const { return m_map.size(); }
    bool empty() const { return m_map.empty(); }
    typename Map::const_iterator begin() const { return m_map.begin(); }
    typename Map::const_iterator end() const { return m_map.end(); }
    const Map& Entries() const { return m_map; }
    // Moves with every change.
    uint64_t Changes() const { return m_changes; }

private:
    template <class, class>
    friend class PersistentDictionary;
    Map m_map;
    uint64_t m_changes = 0;
};

template <class K, class V>
class PersistentDictionary {
public:
    explicit PersistentDictionary(std::string key) : m_fbppKey(std::move(key)) {
        if (std::optional<std::string> stored = detail::ReadStored(m_fbppKey)) Parse(*stored, m_dictionary);
        SaveDict();
        m_saved = m_dictionary.Changes();
        _dictChanged =
            detail::AddFrameCheck(&PersistentDictionary::Check, this, &m_dictionary.m_changes, &m_saved);
    }
    // Releases the observation; nothing is written now.
    ~PersistentDictionary() { detail::RemoveFrameCheck(_dictChanged); }
    PersistentDictionary(const PersistentDictionary&) = delete;
    PersistentDictionary& operator=(const PersistentDictionary&) = delete;

    ObservedDictionary<K, V>& Dict() { return m_dictionary; }
    const ObservedDictionary<K, V>& Dict() const { return m_dictionary; }
    const std::string& Key() const { return m_fbppKey; }

    // Writes the whole dictionary under the key now.
    void SaveDict() { detail::WriteStored(m_fbppKey, Serialize(m_dictionary)); }
    // Writes now when a change is waiting for the frame check (nothing follows a quit).
    void Flush() { Check(this); }
    // Deletes the key from the store; the entries in memory stay, and the next change writes
    // them all back.
    void Reset() { detail::DeleteStored(m_fbppKey); }

    // The stored form of a dictionary, and reading it back: false (and `into` left empty) for
    // text that is no such object.
    static std::string Serialize(const ObservedDictionary<K, V>& dictionary) {
        if (dictionary.empty()) return "{}";
        std::string out = "{";
        bool first = true;
        for (const auto& [key, value] : dictionary) {
            const std::size_t mark = out.size();
            out += first ? "\n  " : ",\n  ";
            AppendName(out, detail::KeyText(key));
            out += ": ";
            if (!detail::AppendValue(out, value)) {
                out.resize(mark);
                continue;
            }
            first = false;
        }
        out += first ? "}" : "\n}";
        return out;
    }
    static bool Parse(std::string_view text, ObservedDictionary<K, V>& into) {
        Sink sink;
        if (!detail::ReadFlatJsonObject(text, sink)) return false;
        for (auto& [key, value] : sink.entries) into.Set(key, std::move(value));
        return true;
    }

private:
    static void AppendName(std::string& out, const std::string& name) { detail::AppendValue(out, name); }

    struct Sink : detail::FlatJsonSink {
        std::map<K, V, std::less<>> entries;
        bool Put(std::string_view name, V value) {
            std::optional<K> key = detail::ParseKey(name, static_cast<const K*>(nullptr));
            if (!key) return false;
            entries.insert_or_assign(std::move(*key), std::move(value));
            return true;
        }
        bool Number(std::string_view name, double value, bool integral, int64_t integer) override {
            if constexpr (std::is_same_v<V, float>) {
                const float f = static_cast<float>(value);
                if (f - f != 0) return false;  // out of range for a float
                return Put(name, f);
            } else if constexpr (std::is_same_v<V, int>) {
                if (!integral || integer < INT32_MIN || integer > INT32_MAX) return false;
                return Put(name, static_cast<int>(integer));
            } else {
                return false;
            }
        }
        bool String(std::string_view name, std::string&& value) override {
            if constexpr (std::is_same_v<V, std::string>) return Put(name, std::move(value));
            return false;
        }
    };

    static void Check(void* self) {
        auto* d = static_cast<PersistentDictionary*>(self);
        if (d->m_dictionary.Changes() == d->m_saved) return;
        d->m_saved = d->m_dictionary.Changes();
        d->SaveDict();
    }

    ObservedDictionary<K, V> m_dictionary;
    std::string m_fbppKey;
    uint64_t m_saved = 0;
    int _dictChanged = -1;
};

}  // namespace Tarn::Analytics
