#include "game/Panoramas/PanoramaManager.h"

#include "engine/core/Exceptions.h"
#include "game/Panoramas/PanoramaSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/View/ViewManager.h"

namespace Tarn::Panoramas {

Engine::Task<void> PanoramaManager::SwitchPanorama(std::string next, float delay) {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    if (!branch || !branch->Panorama || !branch->Panorama->GetInfo(next))
        throw Engine::InvalidOperationException("Error : Target Paranomic '" + next +
                                                "' is not set up yet!!");
    if (next != m_current) {
        m_previous = m_current;
        m_current = next;
    }
    // Nothing touches the manager after the wait, so it may be gone by then.
    if (delay > 0) co_await Engine::Delay(delay);
    co_await Engine::Yield();
}

::Tarn::View* PanoramaManager::View() const {
    if (Basalt::MonoSingleton<ViewManager>::IsDestroyed()) return nullptr;
    ViewManager* manager = ViewManager::I();
    return manager ? manager->Default.get() : nullptr;
}

}  // namespace Tarn::Panoramas
