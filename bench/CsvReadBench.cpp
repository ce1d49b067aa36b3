// CSV reading of a 10,000-row text table (keys, and quoted texts with commas, doubled quotes and
// line breaks) against a plain line split of the same bytes, the limit any reader must pay: the
// reader's throughput, as a share of the line split's timed in the same run, is printed as
// of_base against its floor. Peer readers are measured too when their Debian packages are
// installed (tools/install-deps.sh --bench).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#if TARN_HAVE_LIBCSV
#include <csv.h>
#endif
#if TARN_HAVE_FAST_CPP_CSV_PARSER
// The peer's error type copies its file name with strncpy, which GCC flags where it is inlined.
#pragma GCC diagnostic ignored "-Wstringop-truncation"
#include <libfccp/csv.h>
#endif

#include "bench/PairedRatio.h"
#include "engine/core/Format.h"
#include "framework/Utilities/CsvReader.h"

namespace {

std::string MakeTable(bool lineBreaksInTexts) {
    std::string t = "key,text\n";
    for (int i = 0; i < 10000; ++i) {
        t += Engine::Format("Talk/Ch{0}/Line{1:D5},", i % 10 + 1, i);
        if (i % 3 == 0)
            t += Engine::Format("A plain line of dialogue number {0}\n", i);
        else
            t += Engine::Format(
                "\"第{0}行的對白，含有逗號, 和\"\"引號\"\"。{1}Second line of entry {0}, still "
                "quoted.\"\r\n",
                i, lineBreaksInTexts ? "\r\n" : " ");
    }
    return t;
}

const std::string& Table() {
    static const std::string text = MakeTable(true);
    return text;
}

// The same rows with each quoted text on one line: fast-cpp-csv-parser reads a record per line.
const std::string& OneLineTable() {
    static const std::string text = MakeTable(false);
    return text;
}

// The limit: every line copied out once, nothing else.
size_t SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.emplace_back(text, start, end - start);
        start = end + 1;
    }
    benchmark::DoNotOptimize(lines.data());
    return lines.size();
}

size_t ReadTable(const std::string& text) {
    auto rows = Basalt::CsvReader::Read(text);
    benchmark::DoNotOptimize(rows.FieldCount());
    return rows.size();
}

// The reader's throughput must be at least half the line split's.
constexpr double kFloor = 0.5;

void BM_CsvRead(benchmark::State& state) {
    const std::string& text = Table();
    for (auto _ : state) ReadTable(text);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    Bench::ReportThroughputShare(state, Bench::Measure([&] { ReadTable(text); }, [&] { SplitLines(text); }),
                                 kFloor);
}
BENCHMARK(BM_CsvRead);

void BM_LineSplit(benchmark::State& state) {
    const std::string& text = Table();
    for (auto _ : state) SplitLines(text);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LineSplit);

// Ours on the one-line table, the peer fast-cpp-csv-parser's input.
void BM_CsvReadOneLine(benchmark::State& state) {
    const std::string& text = OneLineTable();
    for (auto _ : state) ReadTable(text);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    Bench::ReportThroughputShare(state, Bench::Measure([&] { ReadTable(text); }, [&] { SplitLines(text); }),
                                 kFloor);
}
BENCHMARK(BM_CsvReadOneLine);

#if TARN_HAVE_LIBCSV
// Peer: libcsv, fields copied out into rows of strings as ours were before views.
struct LibcsvRows {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
};
size_t ReadLibcsv(const std::string& text) {
    csv_parser parser;
    csv_init(&parser, CSV_APPEND_NULL);
    LibcsvRows out;
    auto onField = [](void* s, size_t n, void* data) {
        static_cast<LibcsvRows*>(data)->row.emplace_back(static_cast<const char*>(s), n);
    };
    auto onRow = [](int, void* data) {
        auto* d = static_cast<LibcsvRows*>(data);
        d->rows.push_back(std::move(d->row));
        d->row.clear();
    };
    csv_parse(&parser, text.data(), text.size(), onField, onRow, &out);
    csv_fini(&parser, onField, onRow, &out);
    csv_free(&parser);
    benchmark::DoNotOptimize(out.rows.data());
    return out.rows.size();
}

void BM_PeerLibcsv(benchmark::State& state) {
    const std::string& text = Table();
    for (auto _ : state) ReadLibcsv(text);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    Bench::ReportThroughputShare(state, Bench::Measure([&] { ReadLibcsv(text); }, [&] { SplitLines(text); }),
                                 kFloor);
}
BENCHMARK(BM_PeerLibcsv);
#endif

#if TARN_HAVE_FAST_CPP_CSV_PARSER
// Peer: fast-cpp-csv-parser reading the two columns by name, with its double-quote escape.
size_t ReadFastCsv(const std::string& text) {
    io::CSVReader<2, io::trim_chars<>, io::double_quote_escape<',', '"'>> reader("table.csv", text.data(),
                                                                                 text.data() + text.size());
    reader.read_header(io::ignore_extra_column, "key", "text");
    std::string key, value;
    size_t n = 0;
    while (reader.read_row(key, value)) ++n;
    benchmark::DoNotOptimize(n);
    return n;
}

void BM_PeerFastCppCsvParser(benchmark::State& state) {
    const std::string& text = OneLineTable();
    for (auto _ : state) ReadFastCsv(text);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    Bench::ReportThroughputShare(state, Bench::Measure([&] { ReadFastCsv(text); }, [&] { SplitLines(text); }),
                                 kFloor);
}
BENCHMARK(BM_PeerFastCppCsvParser);
#endif

}  // namespace
