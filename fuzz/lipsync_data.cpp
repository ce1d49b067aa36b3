// Bytes through the lip-sync data reader; data that reads plays through on the baked player into a
// mouth sprite: every frame reported is one of the data's, in order, with one weight per phoneme,
// and the line ends with exactly one frame at rest.
#include <algorithm>
#include <string>

#include "engine/audio/BakedLipSyncPlayer.h"
#include "engine/audio/LipSyncData.h"
#include "engine/audio/LipSyncSprite.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "fuzz/FuzzSupport.h"

namespace {

struct Watch {
    const Engine::LipSyncData* data = nullptr;
    int last = -1;
    int rests = 0;
    Engine::LipSyncSprite* mouth = nullptr;
    void OnFrame(const Engine::LipSyncFrame& f) {
        if (f.IsRest()) {
            ++rests;
        } else {
            if (f.data != data || f.index < last || f.index >= data->frameCount()) __builtin_trap();
            if (f.weights.size() != data->phonemes().size()) __builtin_trap();
            if (!(f.volume >= 0 && f.volume <= 1)) __builtin_trap();
            last = f.index;
        }
        mouth->UpdateLipSync(f);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    TarnFuzz::Quiet();
    std::string error;
    auto data =
        Engine::LipSyncData::Parse(std::string_view(reinterpret_cast<const char*>(bytes), size), error);
    if (!data) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    const float rate = data->frameRate();
    if (!(rate > 0 && rate <= Engine::LipSyncData::kMaxFrameRate)) __builtin_trap();
    if (data->phonemes().size() > Engine::LipSyncData::kMaxPhonemes) __builtin_trap();
    for (int i = 0; i < data->frameCount(); ++i)
        for (float w : data->Weights(i))
            if (!(w >= 0 && w <= 1)) __builtin_trap();

    Engine::World::Get().Reset();
    auto* go = Engine::GameObject::Create("Mouth");
    auto* player = go->AddComponent<Engine::BakedLipSyncPlayer>();
    Watch watch{data.get()};
    watch.mouth = go->AddComponent<Engine::LipSyncSprite>();
    watch.mouth->shapes = {{"A", nullptr}, {data->phonemes().empty() ? "" : data->phonemes()[0], nullptr}};
    player->OnLipSyncUpdate.Add(Engine::Callback<const Engine::LipSyncFrame&>::Bind<&Watch::OnFrame>(&watch));
    player->Play(data, 0.02f);
    // At most about 2000 frames whatever the line's length, each a step of at least 1/60 s.
    const float step = std::max(1.0f / 60, data->length() / 2000);
    for (int i = 0; i < 2100 && player->IsPlaying(); ++i) Engine::World::Get().Tick(step);
    if (player->IsPlaying() || watch.rests != 1) __builtin_trap();
    player->Stop();
    if (watch.rests != 1) __builtin_trap();
    Engine::World::Get().Reset();
    return 0;
}
