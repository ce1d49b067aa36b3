/*
 * Carries the untemplated half of PersistentDictionary: turning keys and values into JSON text and
 * back, reaching the save store, and checking for changes once a frame. On loading, stored text
 * goes through ReadFlatJsonObject, which passes each member to the dictionary's sink. Afterwards
 * each dictionary registers pointers to its two change counters, and a shared AfterUpdate hook
 * calls back those whose counters differ. Those pointers lead into the dictionary itself, so it
 * must remove its check before it dies.
 */
#include "game/Analytics/Systems/PersistentDictionary.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"
#include "game/Common/DeviceCacher/FileBaseDeviceCache.h"

namespace Tarn::Analytics::detail {

std::string KeyText(int key) {
    char buffer[16];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, key);
    return std::string(buffer, end);
}

const std::string& KeyText(const std::string& key) {
    return key;
}

// The unused pointer only selects the overload by key type. The whole text has to be a number that
// fits an int: "10102" gives 10102, while "12a", "+5", "" and "99999999999" give nothing. Leading
// zeros are accepted, so "007" and "7" name the same key.
std::optional<int> ParseKey(std::string_view text, const int*) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<std::string> ParseKey(std::string_view text, const std::string*) {
    return std::string(text);
}

bool AppendValue(std::string& out, float value) {
    // JSON has no NaN or infinity; on false the serializer cuts the member's name off again.
    if (!std::isfinite(value)) return false;
    if (value == 0) value = 0;  // "-0" would read back as the integer 0
    // The shortest text that reads back as the same float, in the invariant form.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
    return true;
}

bool AppendValue(std::string& out, int value) {
    char buffer[16];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
    return true;
}

bool AppendValue(std::string& out, const std::string& value) {
    // dump adds the quotes and escapes, and member names are written this way too. With the
    // replace handler, bytes that are not valid UTF-8 become the replacement character instead of
    // raising an exception, so such a string does not read back unchanged.
    out += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return true;
}

namespace {

// Accepts one object of scalar members and nothing around or inside it.
class FlatObjectReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit FlatObjectReader(FlatJsonSink& sink) : m_sink(sink) {}

    // Goes on without telling the sink, which is how a null member gets skipped.
    bool null() override { return m_depth == 1; }
    bool boolean(bool) override { return false; }
    bool number_integer(number_integer_t v) override {
        return m_depth == 1 && m_sink.Number(m_key, static_cast<double>(v), true, v);
    }
    // The parser reports integers without a minus sign here. One above INT64_MAX keeps only its
    // double form and is marked as not integral, so an int dictionary refuses it.
    bool number_unsigned(number_unsigned_t v) override {
        if (m_depth != 1) return false;
        const bool fits = v <= static_cast<number_unsigned_t>(INT64_MAX);
        return m_sink.Number(m_key, static_cast<double>(v), fits, fits ? static_cast<int64_t>(v) : 0);
    }
    bool number_float(number_float_t v, const string_t&) override {
        if (m_depth != 1) return false;
        // A number written 12.0 still counts as the integer 12, while 12.5 does not. The bound
        // lies just under 2^63, about 9.22e18, which keeps the cast to int64_t in range.
        const bool integral = std::nearbyint(v) == v && std::fabs(v) < 9.2e18;
        return m_sink.Number(m_key, v, integral, integral ? static_cast<int64_t>(v) : 0);
    }
    bool string(string_t& v) override { return m_depth == 1 && m_sink.String(m_key, std::move(v)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override {
        // A depth of 1 here means a nested object; m_done bars a second one after the first has
        // closed.
        if (m_depth != 0 || m_done) return false;
        m_depth = 1;
        return true;
    }
    bool key(string_t& k) override {
        m_key = std::move(k);
        return true;
    }
    bool end_object() override {
        m_depth = 0;
        m_done = true;
        return true;
    }
    bool start_array(std::size_t) override { return false; }
    bool end_array() override { return false; }
    // Returning false turns bad text into a failed read rather than an exception.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

    bool Done() const { return m_done; }

private:
    FlatJsonSink& m_sink;
    std::string m_key;
    int m_depth = 0;
    bool m_done = false;
};

}  // namespace

// The last two arguments make the parser refuse text after the object and refuse comments. The
// sink may already have received members when a later one fails, so a caller must use them only on
// true; Parse gathers them in its sink for that reason.
bool ReadFlatJsonObject(std::string_view text, FlatJsonSink& sink) {
    FlatObjectReader reader(sink);
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &reader,
                                              nlohmann::json::input_format_t::json, true, false);
    return ok && reader.Done();
}

// The current cache is asked for on each call, so reads and writes follow whichever one is current
// then.
std::optional<std::string> ReadStored(std::string_view key) {
    return Common::FileBaseDeviceCache::Current().GetString(key);
}

void WriteStored(std::string_view key, std::string_view text) {
    Common::FileBaseDeviceCache::Current().SetString(key, text);
}

void DeleteStored(std::string_view key) {
    Common::FileBaseDeviceCache::Current().DeleteKey(key);
}

namespace {
// One frame hook serves every dictionary: a frame with none changed costs a call and a
// comparison each.
struct FrameChecks {
    struct Entry {
        int id;
        void (*check)(void*);
        void* target;
        // Both counters are read through pointers, so an unchanged dictionary is passed over
        // without calling check.
        const uint64_t* changes;
        const uint64_t* saved;
    };
    std::vector<Entry> entries;
    int nextId = 0;
    int hook = -1;
};

void RunChecks();

FrameChecks& Checks() {
    static FrameChecks checks;
    // A fresh world has dropped the hook; dictionaries that outlive it are checked again.
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] {
        // The old id belongs to the world that is gone, so it is forgotten first; a new hook is
        // added only if dictionaries are still registered.
        checks.hook = -1;
        if (!checks.entries.empty())
            checks.hook = Engine::World::Get().AddHook(Engine::FramePhase::AfterUpdate, RunChecks);
    });
    return checks;
}

void RunChecks() {
    FrameChecks& checks = Checks();
    for (std::size_t i = 0; i < checks.entries.size(); ++i) {
        const FrameChecks::Entry& e = checks.entries[i];
        if (*e.changes != *e.saved) e.check(e.target);
    }
}
}  // namespace

int AddFrameCheck(void (*check)(void*), void* target, const uint64_t* changes, const uint64_t* saved) {
    FrameChecks& checks = Checks();
    // Ids start at 1 and are not reused after a removal, so an old id cannot match a later entry.
    const int id = ++checks.nextId;
    checks.entries.push_back({id, check, target, changes, saved});
    if (checks.hook < 0)
        checks.hook = Engine::World::Get().AddHook(Engine::FramePhase::AfterUpdate, RunChecks);
    return id;
}

void RemoveFrameCheck(int id) {
    FrameChecks& checks = Checks();
    std::erase_if(checks.entries, [id](const FrameChecks::Entry& e) { return e.id == id; });
    // The last dictionary to leave takes the hook with it; the next AddFrameCheck sees -1 and adds
    // a new one.
    if (checks.entries.empty() && checks.hook >= 0) {
        Engine::World::Get().RemoveHook(checks.hook);
        checks.hook = -1;
    }
}

}  // namespace Tarn::Analytics::detail
