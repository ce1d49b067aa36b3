// One frame of dragging the music slider on the demo's settings page at home: the drag's value
// change, the listener setting the music player's volume and the world's tick with the music
// sample the press started, against the same tick after setting the player's volume directly.
// x_base is the drag frame over the direct frame (limit 2); heap allocations per drag frame must
// stay at zero.
#include <benchmark/benchmark.h>

#include <string>

#include "audio/VixAudioManager.h"
#include "audio/VixMusicPlayer.h"
#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Input/InputManager.h"
#include "game/Languages/LanguageManager.h"
#include "game/Settings/SettingManager.h"
#include "game/Settings/StartupSettings.h"
#include "game/UI/Setting/SystemSettingController.h"
#include "game/UI/Setting/SystemSettingDisplay.h"

namespace {

using namespace Tarn;
constexpr float kFrame = 1.0f / 60.0f;

struct Page {
    Engine::Slider* music = nullptr;
    Engine::PointerEventData pointer;
    Engine::Vector2 left, right;
    bool atLeft = false;

    Page() {
        Engine::FileSystem::SetPersistentDataPath(std::filesystem::temp_directory_path() /
                                                  "tarn-settings-bench");
        Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo");
        Settings::LoadStartupSettings();
        Common::DeviceCacher::Init(Branchs::Branch::Production, Common::BuildEnvironment::Release, false);
        auto* settings = Settings::SettingManager::I();
        settings->SetCurrent(Branchs::Branch::Production);
        settings->LoadBranchInfo(Branchs::Branch::Production, true);
        Vix::VixAudioManager::I()->Init(settings->Branch()->Audio, "English");
        Languages::LanguageManager::I()->ChangeLanguage("English");
        Engine::GameObject::Create("Input")->AddComponent<Inputs::InputManager>();
        auto prefab = Engine::Addressables::LoadAssetSync<Engine::Prefab>("UI/SystemSetting");
        Engine::GameObject* go = Engine::Instantiate(*prefab, nullptr);
        auto* page = go->GetComponent<UI::SystemSettingController>();
        page->Init([] {});
        page->Show();
        Engine::World::Get().Tick(kFrame);
        music = go->GetComponent<UI::SystemSettingDisplay>()->m_BGMVolume.get();
        const Engine::Vector3 p = music->transform()->position();
        const float w = music->rectTransform()->rect().width;
        left = {p.x - 0.2f * w, p.y};
        right = {p.x + 0.2f * w, p.y};
        // Pressed at home: the sample starts and keeps playing while the finger moves.
        pointer.position = right;
        Engine::ExecuteEvents::Execute<Engine::IPointerDownHandler>(
            music->gameObject(), &Engine::IPointerDownHandler::OnPointerDown, pointer);
        for (int i = 0; i < 30; ++i) Engine::World::Get().Tick(kFrame);
    }
    void DragFrame() {
        atLeft = !atLeft;
        pointer.position = atLeft ? left : right;
        music->OnDrag(pointer);
        Engine::World::Get().Tick(kFrame);
    }
    void DirectFrame() {
        atLeft = !atLeft;
        Vix::VixAudioManager::I()->Music().SetPlayerVolume(atLeft ? 0.3f : 0.7f);
        Engine::World::Get().Tick(kFrame);
    }
};

void BM_SettingsMusicSliderDrag(benchmark::State& state) {
    static Page page;
    for (auto _ : state) page.DragFrame();
    const long before = g_allocations.load();
    for (int i = 0; i < 200; ++i) page.DragFrame();
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations.load() - before) / 200.0;
    auto drag = [&] { page.DragFrame(); };
    auto direct = [&] { page.DirectFrame(); };
    Bench::ReportTimeRatio(state, Bench::Measure(drag, direct), 2.0);
}
BENCHMARK(BM_SettingsMusicSliderDrag);

}  // namespace
