// Setting the chapter on the interactive points: 500 rows of 6 steps each over mixed progress,
// against a plain loop over the same steps with the progress answers worked out beforehand (the
// limit: what is left is the walk itself).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/PairedRatio.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "game/Flags/FlagManager.h"
#include "game/NPs/NPManager.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Talk/TalkManager.h"

using namespace Tarn;

namespace {

constexpr int kRows = 500;
constexpr int kSteps = 6;

std::string StepKey(NPStepType type, int row, int step) {
    const char* kind = type == NPStepType::Talk ? "Talk" : type == NPStepType::Puzzle ? "Puzzle" : "Flag";
    return std::string(kind) + "/Bench/R" + std::to_string(row) + "_" + std::to_string(step);
}

NPStepType TypeOf(int step) {
    static const NPStepType kinds[] = {NPStepType::Talk, NPStepType::Puzzle, NPStepType::Flag};
    return kinds[step % 3];
}

std::vector<NPInfo> Rows() {
    std::vector<NPInfo> rows;
    for (int r = 0; r < kRows; ++r) {
        NPInfo row(Settings::BaseType::NPO, "P" + std::to_string(r));
        row.SetGroup("Bench");
        NPChapterInfo entry(Common::Chapter::Ch1);
        entry.OS = "OS/Bench/Look";
        for (int s = 0; s < kSteps; ++s) {
            NPStep step;
            step.Action = {TypeOf(s), StepKey(TypeOf(s), r, s)};
            entry.Actions.push_back(step);
        }
        row.Infos.push_back(entry);
        rows.push_back(row);
    }
    return rows;
}

// Each row has passed its first (row % kSteps) steps; the next one is under way.
void Progress() {
    auto* puzzles = Puzzles::PuzzleManager::I();
    for (int r = 0; r < kRows; ++r)
        for (int s = 0; s < kSteps; ++s) {
            const std::string key = StepKey(TypeOf(s), r, s);
            const bool passed = s < r % kSteps;
            switch (TypeOf(s)) {
                case NPStepType::Talk:
                    if (passed)
                        TalkManager::I()->Exit(key);
                    else if (s == r % kSteps)
                        TalkManager::I()->Enter(key);
                    else
                        TalkManager::I()->Skip(key);
                    break;
                case NPStepType::Puzzle:
                    if (passed)
                        puzzles->PassPuzzle(key);
                    else
                        puzzles->CurrentPuzzle(key);  // listed and not solved
                    break;
                default:
                    Flag::FlagManager::I()->SetState(key, passed);
                    break;
            }
        }
}

void BM_NPManagerChapter(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo");  // the puzzle table
    const std::vector<NPInfo> rows = Rows();
    NPManager::I()->Init(nullptr, {}, rows);
    Progress();
    auto chapter = [] { NPManager::I()->SetChapter(Common::Chapter::Ch1); };

    // The limit: the same walk from the last step back with every answer looked up in a table.
    std::vector<std::vector<char>> passed(kRows, std::vector<char>(kSteps));
    for (int r = 0; r < kRows; ++r)
        for (int s = 0; s < kSteps; ++s) passed[r][s] = s < r % kSteps;
    std::vector<int> results(kRows);
    auto plain = [&] {
        for (int r = 0; r < kRows; ++r) {
            int current = -1, done = -1;
            for (int s = kSteps - 1; s >= 0; --s) {
                if (rows[r].Infos[0].Actions[s].Action.Value.empty()) continue;
                if (passed[r][s]) {
                    done = s;
                    break;
                }
                current = s;
            }
            results[r] = current * 8 + done;
        }
        benchmark::DoNotOptimize(results.data());
    };
    for (auto _ : state) chapter();
    Bench::ReportTimeRatio(state, Bench::Measure(chapter, plain, 9, 5e-3), 100);
}
BENCHMARK(BM_NPManagerChapter)->Unit(benchmark::kMicrosecond);

}  // namespace
