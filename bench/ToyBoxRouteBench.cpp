// The toy box's route search on a 5 x 5 pad of four-way pipes (every cell joined to every
// neighbour, the worst case for a search) with the end in the far corner out of reach, so each
// search visits every cell, against a plain flood fill of the same grid in the same run.
// x_base is the search's time over the flood fill's (limit 2); allocs/search must be 0.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "game/Puzzles/ToyBox/ToyBoxGamePad.h"

namespace {

using Tarn::Puzzles::ToyBox::ToyBoxGamePad;

ToyBoxGamePad::GamePadData FourWayPad() {
    ToyBoxGamePad::GamePadData pad;
    pad.Create(5, 5);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) {
            auto t = std::make_shared<ToyBoxGamePad::BoxData>();
            t->Up = t->Down = t->Left = t->Right = true;
            t->Type = ToyBoxGamePad::BoxType::Normal;
            pad.SetBoxData({x, y}, t);
        }
    pad.GetBox({0, 0})->Type = ToyBoxGamePad::BoxType::Start;
    pad.SetStart({0, 0});
    // The end is closed toward the pad: it is never reached.
    auto end = std::make_shared<ToyBoxGamePad::BoxData>();
    end->Type = ToyBoxGamePad::BoxType::End;
    pad.SetBoxData({4, 4}, end);
    pad.SetEnd({4, 4});
    return pad;
}

// The same grid as plain open flags, filled from the start with a fixed stack.
struct Grid {
    std::array<std::array<bool, 4>, 25> open{};  // right, left, up, down
    bool end[25] = {};
};

Grid PlainGrid(const ToyBoxGamePad::GamePadData& pad) {
    Grid g;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) {
            const auto* t = pad.GetBox({x, y});
            g.open[static_cast<size_t>(x * 5 + y)] = {t->Right, t->Left, t->Up, t->Down};
            g.end[x * 5 + y] = t->IsEndBox();
        }
    return g;
}

bool FloodFill(const Grid& g) {
    bool seen[25] = {};
    int stack[25];
    int top = 0;
    stack[top++] = 0;
    seen[0] = true;
    static constexpr int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, -1, 1}, back[] = {1, 0, 3, 2};
    while (top > 0) {
        const int at = stack[--top];
        if (g.end[at]) return true;
        const int x = at / 5, y = at % 5;
        for (int d = 0; d < 4; ++d) {
            if (!g.open[static_cast<size_t>(at)][static_cast<size_t>(d)]) continue;
            const int nx = x + dx[d], ny = y + dy[d];
            if (nx < 0 || nx >= 5 || ny < 0 || ny >= 5) continue;
            const int n = nx * 5 + ny;
            if (seen[n] || !g.open[static_cast<size_t>(n)][static_cast<size_t>(back[d])]) continue;
            seen[n] = true;
            stack[top++] = n;
        }
    }
    return false;
}

void BM_ToyBoxRoute(benchmark::State& state) {
    const ToyBoxGamePad::GamePadData pad = FourWayPad();
    const Grid grid = PlainGrid(pad);
    long searches = 0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pad.HasRouteToEnd());
        ++searches;
    }
    state.counters["allocs/search"] =
        searches ? static_cast<double>(g_allocations.load() - before) / static_cast<double>(searches) : 0;
    Bench::ReportTimeRatio(
        state,
        Bench::Measure([&] { benchmark::DoNotOptimize(pad.HasRouteToEnd()); },
                       [&] { benchmark::DoNotOptimize(FloodFill(grid)); }),
        2.0);
}
BENCHMARK(BM_ToyBoxRoute);

}  // namespace
