// Stored texts of the persistent dictionaries (the save file is outside input) read into the
// analytics' dictionary types and written back. A text that reads must write a text that reads
// back to the same entries; one that does not read leaves the dictionary empty.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/Analytics/Systems/PersistentDictionary.h"

namespace {
template <class K, class V>
void RoundTrip(std::string_view text) {
    using Dictionary = Tarn::Analytics::PersistentDictionary<K, V>;
    Tarn::Analytics::ObservedDictionary<K, V> read;
    if (!Dictionary::Parse(text, read)) {
        if (!read.empty()) __builtin_trap();
        return;
    }
    const std::string written = Dictionary::Serialize(read);
    Tarn::Analytics::ObservedDictionary<K, V> again;
    if (!Dictionary::Parse(written, again)) __builtin_trap();
    if (again.Entries() != read.Entries()) __builtin_trap();
    if (Dictionary::Serialize(again) != written) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TarnFuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip<int, float>(text);
    RoundTrip<std::string, int>(text);
    RoundTrip<std::string, float>(text);
    RoundTrip<std::string, std::string>(text);
    return 0;
}
