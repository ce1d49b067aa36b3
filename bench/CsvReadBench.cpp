// CSV reading of a 10,000-row text table (keys, and quoted texts with commas, doubled quotes and
// line breaks) against a plain line split of the same bytes, the limit any reader must pay.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "framework/Utilities/CsvReader.h"

namespace {

const std::string& Table() {
    static const std::string text = [] {
        std::string t = "key,text\n";
        for (int i = 0; i < 10000; ++i) {
            t += Engine::Format("Talk/Ch{0}/Line{1:D5},", i % 10 + 1, i);
            if (i % 3 == 0)
                t += Engine::Format("A plain line of dialogue number {0}\n", i);
            else
                t += Engine::Format(
                    "\"第{0}行的對白，含有逗號, 和\"\"引號\"\"。\r\nSecond line of entry {0}, still "
                    "quoted.\"\r\n",
                    i);
        }
        return t;
    }();
    return text;
}

void BM_CsvRead(benchmark::State& state) {
    const std::string& text = Table();
    for (auto _ : state) {
        auto rows = Basalt::CsvReader::Read(text);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CsvRead);

// The limit: every line copied out once, nothing else.
void BM_LineSplit(benchmark::State& state) {
    const std::string& text = Table();
    for (auto _ : state) {
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            lines.emplace_back(text, start, end - start);
            start = end + 1;
        }
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LineSplit);

// Prints the reader's throughput as a share of the line split's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            auto it = run.counters.find("bytes_per_second");
            if (it != run.counters.end()) m_rates[run.benchmark_name()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (m_rates.count("BM_CsvRead") && m_rates.count("BM_LineSplit") && m_rates["BM_LineSplit"] > 0)
            std::printf("CSV read / line split throughput: %.2f (%.1f MB/s vs %.1f MB/s, %zu bytes)\n",
                        m_rates["BM_CsvRead"] / m_rates["BM_LineSplit"], m_rates["BM_CsvRead"] / 1e6,
                        m_rates["BM_LineSplit"] / 1e6, Table().size());
    }

private:
    std::map<std::string, double> m_rates;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
