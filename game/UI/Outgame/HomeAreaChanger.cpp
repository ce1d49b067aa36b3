/*
 * Switches scene objects on and off by area. Init gathers the distinct targets of all pairs into
 * m_all, and Switch touches only those, so Init has to run first and again after m_pairs changes.
 * A move shows the objects of the old and the new area together while its tween runs, then narrows
 * them to the new one. The scene-bound methods gather again and go straight to the end state.
 */
#include "game/UI/Outgame/HomeAreaChanger.h"

#include <algorithm>

#include "engine/reflection/Registration.h"

namespace Tarn::UI {

void HomeAreaChanger::Awake() {
    Init();
    OnTweenEnd(HomeArea::Menu);
}

void HomeAreaChanger::Init() {
    m_all.clear();
    for (const HomeAreaData& pair : m_pairs)
        for (const auto& target : pair.Targets)
            if (std::find(m_all.begin(), m_all.end(), target) == m_all.end()) m_all.push_back(target);
}

Engine::Task<void> HomeAreaChanger::OnChange(HomeArea area, Engine::Task<void> tween) {
    // From Menu to Setting, the objects of both are shown before the wait and only Setting's after
    // it. m_current already names Setting during the wait, so a further move started then counts
    // Setting as the area it leaves.
    OnTweenStart(area);
    co_await tween;
    OnTweenEnd(area);
}

void HomeAreaChanger::OnTweenStart(HomeArea area) {
    if (m_current == HomeArea::Unknown) {
        Switch(nullptr);
    } else {
        std::vector<Engine::Ref<Engine::GameObject>> wanted;
        for (const HomeAreaData& pair : m_pairs)
            if (pair.Area == m_current || pair.Area == area)
                wanted.insert(wanted.end(), pair.Targets.begin(), pair.Targets.end());
        Switch(&wanted);
    }
    m_current = area;
}

void HomeAreaChanger::OnTweenEnd(HomeArea area) {
    auto pair = std::find_if(m_pairs.begin(), m_pairs.end(),
                             [area](const HomeAreaData& p) { return p.Area == area; });
    // An area without a pair, or with an empty target list, shows everything. OnChange_All relies
    // on this by passing Unknown, which must therefore have no targets of its own.
    Switch(pair == m_pairs.end() ? nullptr : &pair->Targets);
    m_current = area;
}

void HomeAreaChanger::Switch(const std::vector<Engine::Ref<Engine::GameObject>>* wanted) {
    const bool all = !wanted || wanted->empty();
    for (const auto& target : m_all) {
        Engine::GameObject* go = target.get();
        if (!go) continue;
        const bool shown = all || std::find(wanted->begin(), wanted->end(), target) != wanted->end();
        if (go->activeSelf() != shown) go->SetActive(shown);
    }
}

void HomeAreaChanger::OnChange_All() {
    Init();
    OnTweenEnd(HomeArea::Unknown);
}
void HomeAreaChanger::OnChange_Menu() {
    Init();
    OnTweenEnd(HomeArea::Menu);
}
void HomeAreaChanger::OnChange_Setting() {
    Init();
    OnTweenEnd(HomeArea::Setting);
}
void HomeAreaChanger::OnChange_About() {
    Init();
    OnTweenEnd(HomeArea::About);
}
void HomeAreaChanger::OnChange_Chapter() {
    Init();
    OnTweenEnd(HomeArea::Chapter);
}

void HomeAreaChanger::Reflect(Engine::TypeBuilder<HomeAreaChanger>& t) {
    t.Field("m_pairs", &HomeAreaChanger::m_pairs);
    t.Method("OnChange_All", &HomeAreaChanger::OnChange_All);
    t.Method("OnChange_Menu", &HomeAreaChanger::OnChange_Menu);
    t.Method("OnChange_Setting", &HomeAreaChanger::OnChange_Setting);
    t.Method("OnChange_About", &HomeAreaChanger::OnChange_About);
    t.Method("OnChange_Chapter", &HomeAreaChanger::OnChange_Chapter);
}

namespace {
const Engine::RegisterComponent<HomeAreaChanger> kHomeAreaChangerComponent;
}

}  // namespace Tarn::UI
