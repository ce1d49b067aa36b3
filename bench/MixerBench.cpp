// One 10 ms stereo block of 32 playing voices (mixed clips, rates, pitches and volumes, some 3-D)
// from the mixer, against a plain sum of 32 float buffers of that length (the baseline, timed in
// the same run: x_base against a limit of 3). The counter reports heap allocations per block,
// which must stay at zero.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
constexpr int kVoices = 32;
constexpr int kFrames = Engine::AudioSystem::kBlockFrames;

std::vector<float> Block() {
    return std::vector<float>(static_cast<size_t>(kFrames) * 2, 0.0f);
}

// The baseline: 32 stereo buffers of one block added into one.
struct PlainSum {
    std::vector<std::vector<float>> inputs;
    std::vector<float> out = Block();
    PlainSum() {
        for (int v = 0; v < kVoices; ++v) {
            inputs.push_back(Block());
            for (size_t i = 0; i < inputs.back().size(); ++i) inputs.back()[i] = std::sin(0.01f * (i + v));
        }
    }
    void operator()() {
        std::fill(out.begin(), out.end(), 0.0f);
        for (const auto& in : inputs)
            for (size_t i = 0; i < out.size(); ++i) out[i] += in[i];
        benchmark::DoNotOptimize(out.data());
    }
};

void BuildVoices() {
    static bool built = false;
    if (built) return;
    built = true;
    const int rates[] = {22050, 44100, 48000, 32000};
    for (int v = 0; v < kVoices; ++v) {
        const int rate = rates[v % 4];
        const int channels = v % 3 == 0 ? 2 : 1;
        std::vector<float> samples(static_cast<size_t>(rate * channels));  // one second
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(0.001f * (v + 1) * i);
        auto* source = Engine::GameObject::Create("Voice")->AddComponent<Engine::AudioSource>();
        source->SetClip(Engine::AudioClip::Create("Clip", channels, rate, std::move(samples)));
        source->SetLoop(true);
        source->SetVolume(0.2f + 0.02f * v);
        source->SetPitch(0.8f + 0.02f * v);
        if (v % 4 == 1) {
            source->SetSpatialBlend(1);
            source->transform()->SetPosition(Engine::Vector3(static_cast<float>(v), 0, 2));
        }
        source->Play();
    }
}

void BM_MixerBlock32Voices(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    BuildVoices();
    static std::vector<float> out = Block();
    auto mix = [] {
        Engine::AudioSystem::Render(out.data(), kFrames);
        benchmark::DoNotOptimize(out.data());
    };
    mix();
    long before = g_allocations.load();
    for (auto _ : state) mix();
    state.counters["allocs/block"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    PlainSum plain;
    Bench::ReportTimeRatio(state, Bench::Measure(mix, plain), 3.0);
}
BENCHMARK(BM_MixerBlock32Voices);

void BM_PlainSum32Buffers(benchmark::State& state) {
    PlainSum plain;
    for (auto _ : state) plain();
}
BENCHMARK(BM_PlainSum32Buffers);

}  // namespace
