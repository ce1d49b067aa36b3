// Row lookup by key in a settings table of 40 groups x 50 rows, against a plain hash-map find of
// the same keys (the baseline; the limit is 2x its time, printed as x_base against limit in every
// run). The last case is a table with a duplicate key, whose maps must not be rebuilt either.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "bench/PairedRatio.h"
#include "engine/core/Format.h"
#include "game/Talk/TalkSetting.h"

namespace {

constexpr int kGroups = 40;
constexpr int kRows = 50;

void Fill(Tarn::TalkSetting& table, bool duplicate) {
    for (int g = 0; g < kGroups; ++g) {
        Tarn::TalkGroup group;
        group.Group = Engine::Format("Ch{0}", g);
        for (int r = 0; r < kRows; ++r) {
            Tarn::TalkInfo info;
            info.Target = Engine::Format("Line{0:D3}", r);
            group.Infos.push_back(info);
        }
        table.Groups.push_back(group);
    }
    if (duplicate) table.Groups[0].Infos.push_back(table.Groups[0].Infos[0]);
}

const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int i = 0; i < 997; ++i)
            k.push_back(Engine::Format("Talk/Ch{0}/Line{1:D3}", i % kGroups, i % kRows));
        return k;
    }();
    return keys;
}

constexpr double kLimit = 2.0;

// The baseline's map, built from the table's own rows.
std::unordered_map<std::string, const Tarn::TalkInfo*> PlainMap(Tarn::TalkSetting& table) {
    std::unordered_map<std::string, const Tarn::TalkInfo*> map;
    for (const auto* info : table.Infos()) map.emplace(info->Key(), info);
    return map;
}

void RunTableLookups(benchmark::State& state, bool duplicate) {
    Tarn::TalkSetting table;
    Fill(table, duplicate);
    const auto& keys = Keys();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.GetInfo(keys[i]));
        i = (i + 1) % keys.size();
    }
    auto map = PlainMap(table);
    size_t a = 0, b = 0;
    Bench::ReportTimeRatio(state,
                           Bench::Measure(
                               [&] {
                                   benchmark::DoNotOptimize(table.GetInfo(keys[a]));
                                   a = (a + 1) % keys.size();
                               },
                               [&] {
                                   benchmark::DoNotOptimize(map.find(keys[b]));
                                   b = (b + 1) % keys.size();
                               }),
                           kLimit);
}

void BM_SettingGetInfo(benchmark::State& state) {
    RunTableLookups(state, false);
}
BENCHMARK(BM_SettingGetInfo);

// The limit: the same keys in a plain hash map.
void BM_HashMapFind(benchmark::State& state) {
    Tarn::TalkSetting table;
    Fill(table, false);
    auto map = PlainMap(table);
    const auto& keys = Keys();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.find(keys[i]));
        i = (i + 1) % keys.size();
    }
}
BENCHMARK(BM_HashMapFind);

void BM_SettingGetInfoDuplicateKey(benchmark::State& state) {
    RunTableLookups(state, true);
}
BENCHMARK(BM_SettingGetInfoDuplicateKey);

}  // namespace
