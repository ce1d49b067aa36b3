// The demo's scripts played headless by the scripted front end as fast as the loop goes: game time
// advances by the frame time, never by the clock. By default the whole game (content/demo/scripts/
// game.txt: the splash, home, both chapters, the credits and home again), or the chapter
// (chapter1.txt) when the pack has no whole road; TARN_RUN_SCRIPTS names others (script files, or
// names under content/demo/scripts/, separated by commas). Frames are drawn at 1920 x 1080.
//
// Each run reports, for game logic alone and with every frame rendered:
// - its time per frame as a share of the 30 fps budget ("x_budget", 1 = the whole budget;
//   "x_budget_cpu" in CPU time) and the frames per second it reached;
// - the distribution of its frame times (p50, p95, p99, max) as shares of the budget
//   ("p99_x_budget", "max_x_budget": a hitch is a frame over 2), and the same against a plain
//   baseline timed in the same run between the frames (one 1920x1080 frame copied with memcpy),
//   which load on a shared machine slows alike ("p99_x_copy"...);
// - the frame that took longest ("max_frame") and how many frames went over two budget frames;
// - the moments that used to hitch, each as its worst frame over the budget: the shot's judgement
//   and cut ("shot_x_budget"), a cinema's start ("cinema_x_budget"), a photo's store
//   ("photo_store_x_budget") and the first frame ("first_x_budget");
// - the peaks of live objects, pending tasks and resident memory over the run, and their values at
//   the end of the run (a run that keeps growing shows end values at its peaks);
// - the same moment met early and late, to show growth over the playthrough: the home menu shown
//   after the pre-screen's tap, first and last time ("home_objects_start", "home_objects_end" and
//   "home_objects_x_start", likewise tasks, heap in use and resident memory; TARN_RUN_GROWTH=1
//   prints the objects the late home has beyond the early one).
// The run's start-up (mounting the pack, the home screen) counts in the mean, not in the frames.
// Each repetition plays afresh, on a fresh data folder; the transcript goes to /dev/null.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/InputFrontEnd.h"
#include "app/Options.h"
#include "bench/ChapterScript.h"
#include "bench/FrameCopy.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Screen.h"

namespace {

constexpr double kBudgetSeconds = 1.0 / 30.0;
// Resident memory is read every this many frames (reading it costs a file read).
constexpr long kMemorySampleFrames = 64;
// The baseline copy is timed every this many frames, outside the frames' own times.
constexpr long kBaselineSampleFrames = 16;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ResidentMB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The heap's bytes in use, which a freed block leaves at once (resident memory keeps freed pages).
double HeapMB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// The moments that used to hitch, known by the lines the game logs in the frame that does the
// work: the shot's cut (or its judgement, when there is no blur to blend), a cinema's start, a
// photo's store.
enum Moment { kShot, kCinema, kPhotoStore, kMoments };
constexpr const char* kMomentNames[kMoments] = {"shot", "cinema", "photo_store"};

// The home menu shown after the pre-screen's tap: met at the start of the game and again after its
// end, once the chapter's screens are gone.
bool IsPreScreen(const std::string& line) {
    return line.rfind("[Home] pre-screen armed: ", 0) == 0;
}
bool IsMenu(const std::string& line) {
    return line == "[Home] page shown: Menu";
}

int MomentOf(const std::string& line) {
    for (const char* prefix : {"start blend by alpha", "Unknown : ", "Scenary_Success : ", "NP_Contains : "})
        if (line.rfind(prefix, 0) == 0) return kShot;
    if (line.rfind("[CinemaManager] Play ", 0) == 0) return kCinema;
    if (line.rfind("Save photo to disk: ", 0) == 0) return kPhotoStore;
    return -1;
}

// Each live object's path from its root, counted.
std::map<std::string, int> Census() {
    std::map<std::string, int> census;
    Engine::World::Get().ForEachGameObject(
        [&census](Engine::GameObject* go) {
            std::string path = go->name();
            for (Engine::Transform* t = go->transform()->parent(); t; t = t->parent())
                path = t->gameObject()->name() + "/" + path;
            ++census[path];
        },
        true);
    return census;
}

// The world at one moment.
struct Sample {
    size_t objects = 0, tasks = 0;
    double heapMB = 0, residentMB = 0;
    bool taken = false;
    std::map<std::string, int> census;  // objects by path, with TARN_RUN_GROWTH
};

struct Played {
    int rc = 1;
    long frames = 0;
    double seconds = 0, cpuSeconds = 0;
    std::vector<double> frameSeconds;     // each frame's own time, in order
    std::vector<double> frameStarts;      // on the monotonic clock, for a profile's time window
    std::vector<double> baselineSeconds;  // the plain copy, timed between frames
    std::vector<long> moments[kMoments];  // the frames (0-based) each moment's line came in
    size_t peakObjects = 0, peakTasks = 0, endObjects = 0, endTasks = 0;
    double peakMB = 0, endMB = 0;
    Sample homeStart, homeEnd;            // the first and the last home
    std::vector<std::string> firstLines;  // each frame's first log line, with TARN_RUN_WORST
};

// Times each frame from the start of its input phase to the end of its end-of-frame phase; what
// the scripted driver does between frames (reading the script, writing the transcript) is not the
// game's frame. The baseline and the samples are taken outside those spans.
class FrameRecorder {
public:
    explicit FrameRecorder(Played& played)
        : m_played(played),
          m_copy(1920, 1080),
          m_lines(std::getenv("TARN_RUN_WORST") != nullptr),
          m_census(std::getenv("TARN_RUN_GROWTH") != nullptr) {
        auto& world = Engine::World::Get();
        m_begin = world.AddHook(Engine::FramePhase::Input, [this] { m_start = Now(); });
        m_end = world.AddHook(Engine::FramePhase::EndOfFrame, [this] { EndFrame(); });
        m_log = Engine::Debug::AddListener([this](const Engine::LogEntry& entry) {
            if (m_lines && m_played.firstLines.size() <= static_cast<size_t>(m_played.frames))
                m_played.firstLines.resize(static_cast<size_t>(m_played.frames) + 1);
            if (m_lines && m_played.firstLines.back().empty()) m_played.firstLines.back() = entry.message;
            if (IsPreScreen(entry.message)) m_preScreen = true;
            if (m_preScreen && IsMenu(entry.message)) m_home = true, m_preScreen = false;
            const int moment = MomentOf(entry.message);
            auto& frames = moment < 0 ? m_none : m_played.moments[moment];
            if (moment >= 0 && (frames.empty() || frames.back() != m_played.frames))
                frames.push_back(m_played.frames);
        });
        m_played.frameSeconds.reserve(1 << 16);
        m_played.frameStarts.reserve(1 << 16);
    }
    ~FrameRecorder() {
        auto& world = Engine::World::Get();
        world.RemoveHook(m_begin);
        world.RemoveHook(m_end);
        Engine::Debug::RemoveListener(m_log);
    }
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

private:
    void EndFrame() {
        const double end = Now();
        m_played.frameSeconds.push_back(end - m_start);
        m_played.frameStarts.push_back(m_start);
        const long frame = ++m_played.frames;
        auto& world = Engine::World::Get();
        m_played.endObjects = world.ObjectCount();
        m_played.endTasks = world.PendingTaskCount();
        m_played.peakObjects = std::max(m_played.peakObjects, m_played.endObjects);
        m_played.peakTasks = std::max(m_played.peakTasks, m_played.endTasks);
        if (frame % kMemorySampleFrames == 1 || m_home) {
            m_played.endMB = ResidentMB();
            m_played.peakMB = std::max(m_played.peakMB, m_played.endMB);
        }
        if (m_home) {
            // Taken at the end of the frame that showed it, outside the frame's time.
            Sample& sample = m_played.homeStart.taken ? m_played.homeEnd : m_played.homeStart;
            sample = {m_played.endObjects, m_played.endTasks, HeapMB(), m_played.endMB, true, {}};
            if (m_census) sample.census = Census();
            m_home = false;
        }
        if (frame % kBaselineSampleFrames == 1) {
            const double t0 = Now();
            m_copy();
            m_played.baselineSeconds.push_back(Now() - t0);
        }
    }

    Played& m_played;
    TarnBench::FrameCopy m_copy;
    int m_begin = 0, m_end = 0, m_log = 0;
    std::vector<long> m_none;
    double m_start = 0;
    bool m_lines = false, m_census = false, m_preScreen = false, m_home = false;
};

Played Play(const std::string& script, bool renderEveryFrame) {
    const TarnBench::ScratchFolder data;
    if (!data) return {};
    auto& world = Engine::World::Get();
    world.Reset();
    Engine::Application::SetIsDebugBuild(true);
    Engine::FileSystem::SetPersistentDataPath(data.path());
    Engine::RenderPipeline::SetRenderEveryFrame(renderEveryFrame);
    Engine::Screen::SetResolution(1920, 1080);
    Tarn::App::Options options;
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.script = script;
    Played played;
    {
        FrameRecorder recorder(played);
        const TarnBench::Silenced quiet(true);
        const double t0 = Now();
        const std::clock_t c0 = std::clock();
        played.rc = Tarn::App::RunInputScript(options);
        played.cpuSeconds = static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
        played.seconds = Now() - t0;
    }
    Engine::RenderPipeline::SetRenderEveryFrame(false);
    world.Reset();
    return played;
}

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    const auto at = static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    std::nth_element(v.begin(), v.begin() + static_cast<long>(at), v.end());
    return v[at];
}

void Report(benchmark::State& state, const Played& p) {
    const double frameSeconds = p.frames > 0 ? p.seconds / static_cast<double>(p.frames) : 0;
    state.counters["frames"] = static_cast<double>(p.frames);
    state.counters["fps"] = frameSeconds > 0 ? 1.0 / frameSeconds : 0;
    state.counters["x_budget"] = frameSeconds / kBudgetSeconds;
    // The same in CPU time: on a loaded machine the wall clock also counts other programs' turns.
    const double cpuFrame = p.frames > 0 ? p.cpuSeconds / static_cast<double>(p.frames) : 0;
    state.counters["x_budget_cpu"] = cpuFrame / kBudgetSeconds;

    const double copy = Quantile(p.baselineSeconds, 0.5);
    const std::pair<const char*, double> quantiles[] = {
        {"p50", 0.5}, {"p95", 0.95}, {"p99", 0.99}, {"max", 1.0}};
    for (const auto& [name, q] : quantiles) {
        const double s = Quantile(p.frameSeconds, q);
        state.counters[std::string(name) + "_x_budget"] = s / kBudgetSeconds;
        state.counters[std::string(name) + "_x_copy"] = copy > 0 ? s / copy : 0;
    }
    const auto worst = std::max_element(p.frameSeconds.begin(), p.frameSeconds.end());
    state.counters["max_frame"] =
        worst == p.frameSeconds.end() ? 0 : static_cast<double>(worst - p.frameSeconds.begin() + 1);
    state.counters["hitches"] = static_cast<double>(std::count_if(
        p.frameSeconds.begin(), p.frameSeconds.end(), [](double s) { return s > 2 * kBudgetSeconds; }));
    state.counters["no_hitch"] = worst == p.frameSeconds.end() || *worst <= 2 * kBudgetSeconds ? 1 : 0;

    // Each moment as its worst frame over the frames around its line (the work may sit in the
    // frame before or after the one that logs it), and the first frame.
    for (int m = 0; m < kMoments; ++m) {
        double worstAround = 0;
        for (long frame : p.moments[m])
            for (long f = std::max(0L, frame - 1);
                 f <= frame + 1 && f < static_cast<long>(p.frameSeconds.size()); ++f)
                worstAround = std::max(worstAround, p.frameSeconds[static_cast<size_t>(f)]);
        state.counters[std::string(kMomentNames[m]) + "_x_budget"] = worstAround / kBudgetSeconds;
        state.counters[std::string(kMomentNames[m]) + "s"] = static_cast<double>(p.moments[m].size());
    }
    state.counters["first_x_budget"] = p.frameSeconds.empty() ? 0 : p.frameSeconds.front() / kBudgetSeconds;

    state.counters["peak_objects"] = static_cast<double>(p.peakObjects);
    state.counters["end_objects"] = static_cast<double>(p.endObjects);
    state.counters["peak_tasks"] = static_cast<double>(p.peakTasks);
    state.counters["end_tasks"] = static_cast<double>(p.endTasks);
    state.counters["peak_MB"] = p.peakMB;
    state.counters["end_MB"] = p.endMB;
    // Home early and late: a game that keeps what it no longer shows ends above 1.
    if (p.homeStart.taken && p.homeEnd.taken) {
        const Sample &a = p.homeStart, &b = p.homeEnd;
        auto ratio = [](double end, double start) { return start > 0 ? end / start : 0; };
        state.counters["home_objects_start"] = static_cast<double>(a.objects);
        state.counters["home_objects_end"] = static_cast<double>(b.objects);
        state.counters["home_objects_x_start"] =
            ratio(static_cast<double>(b.objects), static_cast<double>(a.objects));
        state.counters["home_tasks_start"] = static_cast<double>(a.tasks);
        state.counters["home_tasks_end"] = static_cast<double>(b.tasks);
        state.counters["home_heap_MB_start"] = a.heapMB;
        state.counters["home_heap_MB_end"] = b.heapMB;
        state.counters["home_heap_x_start"] = ratio(b.heapMB, a.heapMB);
        state.counters["home_rss_MB_start"] = a.residentMB;
        state.counters["home_rss_MB_end"] = b.residentMB;
        state.counters["home_rss_x_start"] = ratio(b.residentMB, a.residentMB);
        for (const auto& [path, n] : b.census) {
            const auto early = a.census.find(path);
            const int before = early == a.census.end() ? 0 : early->second;
            if (n > before) std::fprintf(stderr, "  +%d %s\n", n - before, path.c_str());
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;

    // The slowest frames by number and span on the monotonic clock, for a profile of one of them
    // (TARN_RUN_WORST=n prints n; `perf record -k CLOCK_MONOTONIC` then `perf report --time a,b`).
    if (const char* n = std::getenv("TARN_RUN_WORST")) {
        std::vector<long> order(p.frameSeconds.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<long>(i);
        const size_t k = std::min(order.size(), static_cast<size_t>(std::max(0, std::atoi(n))));
        std::partial_sort(order.begin(), order.begin() + static_cast<long>(k), order.end(),
                          [&p](long a, long b) { return p.frameSeconds[a] > p.frameSeconds[b]; });
        for (size_t i = 0; i < k; ++i) {
            const auto at = static_cast<size_t>(order[i]);
            std::fprintf(stderr, "  frame %ld: %.1f ms (%.6f,%.6f) %.80s\n", order[i] + 1,
                         p.frameSeconds[at] * 1000, p.frameStarts[at], p.frameStarts[at] + p.frameSeconds[at],
                         at < p.firstLines.size() ? p.firstLines[at].c_str() : "");
        }
    }
}

void Run(benchmark::State& state, const std::string& script, bool renderEveryFrame) {
    Played last;
    for (auto _ : state) {
        last = Play(script, renderEveryFrame);
        if (last.rc != 0) {
            state.SkipWithError("the script did not play to its end");
            return;
        }
    }
    Report(state, last);
}

std::vector<std::string> Scripts() {
    const std::filesystem::path folder = std::string(TARN_SOURCE_DIR) + "/content/demo/scripts";
    std::vector<std::string> scripts;
    if (const char* named = std::getenv("TARN_RUN_SCRIPTS"); named && *named) {
        std::string list = named;
        for (size_t at = 0; at <= list.size();) {
            size_t comma = list.find(',', at);
            if (comma == std::string::npos) comma = list.size();
            std::filesystem::path one = list.substr(at, comma - at);
            if (!one.empty()) scripts.push_back((one.has_parent_path() ? one : folder / one).string());
            at = comma + 1;
        }
        return scripts;
    }
    // The whole road holds the chapter; alone, the chapter stands for it.
    const bool whole = std::filesystem::exists(folder / "game.txt");
    scripts.push_back((folder / (whole ? "game.txt" : "chapter1.txt")).string());
    return scripts;
}

const bool kRegistered = [] {
    for (const std::string& script : Scripts()) {
        const std::string name = std::filesystem::path(script).stem().string();
        benchmark::RegisterBenchmark(("BM_RunLogic/" + name).c_str(),
                                     [script](benchmark::State& s) { Run(s, script, false); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_RunRendered/" + name).c_str(),
                                     [script](benchmark::State& s) { Run(s, script, true); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
