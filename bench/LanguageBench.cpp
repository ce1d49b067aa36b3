// Text lookups of the language manager on a loaded table of 2000 keys: a text of font type Unknown
// (no replacements) against a plain std::unordered_map<std::string, std::string> find and copy
// (limit 1.5x, and no more allocations per lookup than the baseline), and a Paper text under the
// three rules of its type against the same find and copy with the three replacements by hand
// (limit 1.5x). Ratios print as x_base against limit in every run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/assets/ContentPack.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "game/Languages/LanguageManager.h"
#include "game/Settings/SettingManager.h"
#include "game/Settings/StartupSettings.h"

namespace {

using Tarn::Languages::LanguageFontType;
using Tarn::Languages::LanguageManager;

// Rows in each of the two tables, so the plain map ends up with 2000 entries.
constexpr int kKeys = 1000;
constexpr double kLimit = 1.5;

// The index is padded to four digits, so 7 in table Plain gives Bench/Plain/Line0007 and the keys
// of one table all have the same length.
std::string KeyOf(const char* table, int i) {
    return Engine::Format("Bench/{0}/Line{1:D4}", table, i);
}
// Long enough that every copy is a heap allocation, for the subject and the baseline alike.
std::string TextOf(int i) {
    // The text holds commas and goes between double quotes unescaped in the table rows, so it must
    // not contain a double quote itself.
    return Engine::Format("A line of the keeper's letter, number {0}, under the lamp.", i);
}

// Each rule lists Paper and none lists Unknown. The Paper baseline applies the whole list without
// looking at the types, so a rule without Paper here would give it work the manager does not have.
const std::vector<Tarn::Languages::LanguageReplaceInfo> kRules = {
    {"keeper's", "keeper’s", {LanguageFontType::Paper}},
    {"lamp", "lantern", {LanguageFontType::Paper}},
    {"letter", "note", {LanguageFontType::Paper, LanguageFontType::OS}}};

// Searching resumes behind the inserted text, so a replacement that contains the searched word is
// not replaced again. In "lamp lamp" the first hit is at 0, the search goes on from 7 and finds
// the second at 8. An empty search string would never finish.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

// The demo pack's settings with English served from tables of the benchmark's own.
struct Tables {
    // Texts of both tables before any replacement; the Paper baseline applies the rules to its own
    // copy.
    std::unordered_map<std::string, std::string> plain;
    std::vector<std::string> unknownKeys, paperKeys;

    Tables() {
        Engine::Debug::SetEcho(false);
        Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo");
        Tarn::Settings::LoadStartupSettings();
        auto& language = Tarn::Settings::SettingManager::I()->Game()->Language;
        language->Replaces = kRules;
        std::string unknown, paper;
        for (int i = 0; i < kKeys; ++i) {
            unknownKeys.push_back(KeyOf("Plain", i));
            paperKeys.push_back(KeyOf("Paper", i));
            // One row is the key, a comma and the quoted text; the quotes keep the commas of the
            // text inside one field.
            unknown += unknownKeys.back() + ",\"" + TextOf(i) + "\"\n";
            paper += paperKeys.back() + ",\"" + TextOf(i) + "\"\n";
            plain.emplace(unknownKeys.back(), TextOf(i));
            plain.emplace(paperKeys.back(), TextOf(i));
        }
        auto types = std::make_shared<Tarn::Languages::LanguageTypeSetting>();
        types->Infos.resize(2);
        types->Infos[0].Type = LanguageFontType::Unknown;
        types->Infos[0].Message = std::make_shared<Engine::TextAsset>(unknown);
        types->Infos[1].Type = LanguageFontType::Paper;
        types->Infos[1].Message = std::make_shared<Engine::TextAsset>(paper);
        // The loader holds its own reference to the type settings, so they outlive this
        // constructor. Any path other than the English settings gets null.
        Engine::Resources::SetLoader(
            [types](std::string_view path, std::string_view) -> std::shared_ptr<Engine::Object> {
                return path == "Languages/TypeSettings/English" ? types : nullptr;
            });
        LanguageManager::I()->SetLanguage("English");
    }
};

// Built once, by whichever benchmark runs first, and before its timed loop starts.
Tables& Shared() {
    static Tables tables;
    return tables;
}

void BM_GetMessageUnknown(benchmark::State& state) {
    Tables& t = Shared();
    LanguageManager* languages = LanguageManager::I();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(languages->GetMessage(t.unknownKeys[i]));
        i = (i + 1) % t.unknownKeys.size();
    }
    // Each side has its own index: the batches of the two differ in size, and a shared index would
    // make one side's position depend on the other's calls.
    size_t a = 0, b = 0;
    auto subject = [&] {
        benchmark::DoNotOptimize(languages->GetMessage(t.unknownKeys[a]));
        a = (a + 1) % t.unknownKeys.size();
    };
    auto baseline = [&] {
        // No check for a missing key is needed, as the constructor put every one of these keys
        // into the map.
        auto it = t.plain.find(t.unknownKeys[b]);
        std::string copy = it->second;
        benchmark::DoNotOptimize(copy);
        b = (b + 1) % t.unknownKeys.size();
    };
    Bench::ReportTimeRatio(state, Bench::Measure(subject, baseline), kLimit);
    // As many calls as there are keys, so each side passes every key exactly once, wherever its
    // index stands after the timing.
    constexpr int kCalls = 1000;
    long before = g_allocations.load();
    for (int k = 0; k < kCalls; ++k) subject();
    const double subjectAllocs = static_cast<double>(g_allocations.load() - before) / kCalls;
    before = g_allocations.load();
    for (int k = 0; k < kCalls; ++k) baseline();
    const double baselineAllocs = static_cast<double>(g_allocations.load() - before) / kCalls;
    state.counters["allocs/call"] = subjectAllocs;
    state.counters["allocs_base"] = baselineAllocs;
    // Kept apart from "met", which judges the time ratio alone.
    state.counters["allocs_met"] = subjectAllocs <= baselineAllocs ? 1 : 0;
}
BENCHMARK(BM_GetMessageUnknown);

void BM_GetMessagePaper(benchmark::State& state) {
    Tables& t = Shared();
    LanguageManager* languages = LanguageManager::I();
    // The raw text says "lamp", so "lantern" can only come from a rule.
    if (languages->GetMessage(t.paperKeys[0]).find("lantern") == std::string::npos)
        state.SkipWithError("the Paper rules did not apply");
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(languages->GetMessage(t.paperKeys[i]));
        i = (i + 1) % t.paperKeys.size();
    }
    size_t a = 0, b = 0;
    Bench::ReportTimeRatio(state,
                           Bench::Measure(
                               [&] {
                                   benchmark::DoNotOptimize(languages->GetMessage(t.paperKeys[a]));
                                   a = (a + 1) % t.paperKeys.size();
                               },
                               [&] {
                                   // The rules change a copy; edited in place, the map's texts
                                   // would have nothing left to replace on the second lap and the
                                   // baseline would get cheaper.
                                   std::string text = t.plain.find(t.paperKeys[b])->second;
                                   for (const auto& rule : kRules) ReplaceAll(text, rule.From, rule.To);
                                   benchmark::DoNotOptimize(text);
                                   b = (b + 1) % t.paperKeys.size();
                               }),
                           kLimit);
}
BENCHMARK(BM_GetMessagePaper);

}  // namespace
