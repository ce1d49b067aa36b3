/*
 * Turns CSV rows of key and seconds into a map. The asset overload hands its text to the string
 * overload, where ParseSeconds decides whether a row counts.
 */
#include "game/Languages/LanguageAssetLoader.h"

#include <charconv>
#include <cmath>

#include "framework/Utilities/CsvReader.h"

namespace Tarn::Languages::LanguageAssetLoader {

namespace {
// The whole field as a finite real number (blanks around it allowed).
bool ParseSeconds(std::string_view field, float& out) {
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t' || field.back() == '\r'))
        field.remove_suffix(1);
    if (field.empty()) return false;
    float value = 0;
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops at the first character it can't use, so the end check turns down "2.5s";
    // isfinite turns down "inf" and "nan", which parse without an error.
    if (ec != std::errc() || end != field.data() + field.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}
}  // namespace

StringMap<float> FormatData_TextSetting(std::string_view text) {
    StringMap<float> times;
    const Basalt::CsvReader::Table rows = Basalt::CsvReader::Read(text);
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto row = rows[r];
        if (row.size() < 2) continue;
        float seconds = 0;
        if (!ParseSeconds(row[1], seconds)) continue;
        // try_emplace keeps the earlier entry, and a skipped row does not claim its key: "a,x"
        // followed by "a,2" gives 2.
        times.try_emplace(std::string(row[0]), seconds);
    }
    return times;
}

StringMap<float> FormatData_TextSetting(const Engine::TextAsset* asset) {
    return asset ? FormatData_TextSetting(asset->text()) : StringMap<float>();
}

}  // namespace Tarn::Languages::LanguageAssetLoader
