// One change of a puzzle-state row heard by the panorama's 20 enabled displays, one of which
// (the clock) reads it and turns its hands, against a plain loop of the 20 key comparisons the
// displays make. x_base about 21 against a limit of 50: the event object, the bus's snapshot of
// its handlers and the clock's two row lookups and rotations cost far more than the comparisons.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/PairedRatio.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/Datatable/DatatableManager.h"
#include "game/NPs/NPO_DatatableGetter_Astrolabe.h"
#include "game/NPs/NPO_DatatableGetter_CampingBoxLock.h"
#include "game/NPs/NPO_DatatableGetter_Clock.h"
#include "game/NPs/NPO_DatatableGetter_DryBoxInterlayerLock.h"
#include "game/NPs/NPO_DatatableGetter_MealState.h"
#include "game/NPs/NPO_DatatableGetter_StarrySkyCompass.h"

using namespace Tarn;
using Engine::GameObject;

namespace {

// A panorama with five camping-box switches, four compasses, four dry boxes, four plates, two
// astrolabes and the clock: 20 displays, every one listening.
struct Panorama {
    std::vector<std::string> keys;  // what each display compares an event's row key with

    Panorama() {
        Engine::Debug::SetEcho(false);
        Datatable::DatatableManager::I()->Init(true);
        auto* root = GameObject::Create("Panorama");
        root->SetActive(false);
        auto child = [&](const char* name) { return GameObject::Create(name, root->transform()); };
        for (const char* key : {"CampingBoxLock_SwitchA", "CampingBoxLock_SwitchB", "CampingBoxLock_SwitchC",
                                "CampingBoxLock_SwitchD", "CampingBoxLock_SwitchE"}) {
            auto* d = child("Switch")->AddComponent<NPs::NPO_DatatableGetter_CampingBoxLock>();
            d->m_key = key;
            d->m_target = child("Knob")->transform();
            d->m_infos = {{0, {}}, {1, {1, 0, 0}}, {2, {2, 0, 0}}};
            keys.emplace_back(key);
        }
        for (int i = 0; i < 4; ++i) {
            auto* compass = child("Compass")->AddComponent<NPs::NPO_DatatableGetter_StarrySkyCompass>();
            compass->m_key = "StarrySkyCompass_Shell";
            compass->m_traget = child("Shell");
            keys.emplace_back(compass->m_key);
            auto* box = child("DryBox")->AddComponent<NPs::NPO_DatatableGetter_DryBoxInterlayerLock>();
            box->m_datatableKey = "DryBoxInterlayerLock";
            for (int b = 0; b < 5; ++b) {
                box->m_button.emplace_back(child("Up"));
                box->m_button_pressed.emplace_back(child("Down"));
            }
            keys.emplace_back(box->m_datatableKey);
            auto* plate = child("Plate")->AddComponent<NPs::NPO_DatatableGetter_MealState>();
            plate->m_keyStatus = i % 2 ? "Puzzle_EatMeal_Coffee" : "Puzzle_EatMeal_Sandwitch";
            plate->m_pairs = {{child("Whole"), Puzzles::MealState::Original},
                              {child("Eaten"), Puzzles::MealState::Eaten}};
            keys.emplace_back(plate->m_keyStatus);
        }
        for (const char* key : {"Astrolabe_Month", "Astrolabe_Date"}) {
            auto* a = child("Astrolabe")->AddComponent<NPs::NPO_DatatableGetter_Astrolabe>();
            a->m_targets = {{key, child("Ring")->transform(), {0, -90, 0}, 30}};
            keys.emplace_back(key);
        }
        auto* clock = child("Clock")->AddComponent<NPs::NPO_DatatableGetter_Clock>();
        clock->m_keyHour = "Clock_Hour";
        clock->m_keyMinute = "Clock_Minute";
        clock->m_targetHour = child("Hour")->transform();
        clock->m_targetMinute = child("Minute")->transform();
        keys.emplace_back("Clock_Minute");
        root->SetActive(true);
    }
};

void BM_DatatableSetValueHeardByTwentyDisplays(benchmark::State& state) {
    static Panorama panorama;
    auto* table = Datatable::DatatableManager::I();
    const std::string changed = "Clock_Minute";
    int minute = 0;
    auto subject = [&] {
        minute = (minute + 1) % 60;
        table->SetValue(changed, static_cast<float>(minute));
    };
    auto baseline = [&] {
        int matches = 0;
        for (const std::string& key : panorama.keys) matches += key == changed;
        benchmark::DoNotOptimize(matches);
    };
    for (auto _ : state) subject();
    Bench::ReportTimeRatio(state, Bench::Measure(subject, baseline), 50.0);
}
BENCHMARK(BM_DatatableSetValueHeardByTwentyDisplays);

}  // namespace
