#pragma once
// Shows the scene objects of the area the out-game root stands in; while the root moves between
// two areas, the objects of both.
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Outgame/HomeArea.h"

namespace Tarn::UI {

class HomeAreaChanger : public Engine::MonoBehaviour {
public:
    std::vector<HomeAreaData> m_pairs;

    HomeArea Current() const { return m_current; }
    const std::vector<Engine::Ref<Engine::GameObject>>& All() const { return m_all; }

    // Both areas' objects while `tween` runs, then only the new area's.
    Engine::Task<void> OnChange(HomeArea area, Engine::Task<void> tween);
    void Init();
    void OnTweenStart(HomeArea area);
    void OnTweenEnd(HomeArea area);
    // Shows exactly the wanted objects of m_all; no list or an empty one shows them all.
    void Switch(const std::vector<Engine::Ref<Engine::GameObject>>* wanted);

    // For scene bindings.
    void OnChange_All();
    void OnChange_Menu();
    void OnChange_Setting();
    void OnChange_About();
    void OnChange_Chapter();

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<HomeAreaChanger>& t);

private:
    std::vector<Engine::Ref<Engine::GameObject>> m_all;
    HomeArea m_current = HomeArea::Unknown;
};

}  // namespace Tarn::UI
