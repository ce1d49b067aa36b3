// The web pump's cost per frame. Idle: a frame of 100 per-frame components with the pump's pass
// and nothing in flight, against the same frame without it (limit 1.05, no allocations). Busy:
// the pump with four transfers in flight to a slow loopback server, against bare
// curl_multi_perform and curl_multi_info_read over four like transfers to the same server
// (limit 1.5); "allocs/idle_pump" counts allocations in pump passes where no bytes arrived.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/net/WebRequest.h"
#include "tests/loopback/LoopbackServer.h"

namespace {
int g_sink = 0;

struct Spinner : Engine::MonoBehaviour {
    int n = 0;
    void Update() override { g_sink += ++n; }
};

void BuildSpinners() {
    static bool built = false;
    if (built) return;
    Engine::Debug::SetEcho(false);
    for (int i = 0; i < 100; ++i) Engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    Engine::World::Get().Tick();
    built = true;
}

// A server that trickles one byte a quarter second: transfers stay in flight for the run.
TarnTest::LoopbackServer& SlowServer() {
    static TarnTest::LoopbackServer server;
    static bool routed = false;
    if (!routed) {
        server.Reply("GET", "/slow",
                     TarnTest::LoopbackReply::Of(200, std::string(100000, 'x'))
                         .Chunks(1, std::chrono::milliseconds(250)));
        routed = true;
    }
    return server;
}

void BM_FrameWithIdlePump(benchmark::State& state) {
    BuildSpinners();
    auto frame = [] { Engine::World::Get().Tick(); };
    auto pumped = [] {
        Engine::World::Get().Tick();
        Engine::WebPump::Pump();
    };
    long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        pumped();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
    Bench::ReportTimeRatio(state, Bench::Measure(pumped, frame), 1.05);
}
BENCHMARK(BM_FrameWithIdlePump);

struct BareMulti {
    CURLM* multi = curl_multi_init();
    std::vector<CURL*> easy;
    static size_t Sink(char*, size_t size, size_t n, void*) { return size * n; }
    explicit BareMulti(const std::string& url) {
        for (int i = 0; i < 4; ++i) {
            CURL* e = curl_easy_init();
            curl_easy_setopt(e, CURLOPT_URL, url.c_str());
            curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Sink);
            curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(e, CURLOPT_PROXY, "");
            curl_multi_add_handle(multi, e);
            easy.push_back(e);
        }
    }
    ~BareMulti() {
        for (CURL* e : easy) {
            curl_multi_remove_handle(multi, e);
            curl_easy_cleanup(e);
        }
        curl_multi_cleanup(multi);
    }
    void Pass() {
        int running = 0, left = 0;
        curl_multi_perform(multi, &running);
        while (CURLMsg* m = curl_multi_info_read(multi, &left)) g_sink += m->msg;
    }
};

void BM_PumpFourSlowTransfers(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    auto& server = SlowServer();
    std::vector<std::shared_ptr<Engine::WebRequest>> requests;
    Engine::WebOptions options;
    options.lowSpeedSeconds = 3600;
    for (int i = 0; i < 4; ++i) requests.push_back(Engine::WebRequest::Get(server.Url("/slow"), options));
    BareMulti bare(server.Url("/slow"));
    for (int i = 0; i < 20; ++i) {  // connected and past the headers
        Engine::WebPump::Pump();
        bare.Pass();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    auto progress = [&] {
        float sum = 0;
        for (auto& r : requests) sum += r->Progress() + static_cast<float>(r->Result().body.size());
        return sum;
    };
    long idleAllocs = 0, idlePasses = 0;
    for (auto _ : state) {
        float seen = progress();
        long before = g_allocations.load();
        Engine::WebPump::Pump();
        long made = g_allocations.load() - before;
        if (progress() == seen) {
            idleAllocs += made;
            ++idlePasses;
        }
    }
    state.counters["allocs/idle_pump"] =
        idlePasses ? static_cast<double>(idleAllocs) / static_cast<double>(idlePasses) : 0;
    state.counters["in_flight"] = Engine::WebPump::InFlight();
    Bench::ReportTimeRatio(state, Bench::Measure([] { Engine::WebPump::Pump(); }, [&] { bare.Pass(); }), 1.5);
    for (auto& r : requests) r->Abort();
}
BENCHMARK(BM_PumpFourSlowTransfers);

}  // namespace
