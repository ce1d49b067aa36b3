#pragma once
// The panorama the player stands in. Minimal for now: the switch checks the key against the
// branch's panorama table, moves Current to Previous and completes a frame later; the
// panoramas work adds the scenes, their loading and the switch events.
#include <string>

#include "engine/async/Task.h"
#include "framework/Utilities/MonoSingleton.h"

namespace Tarn {
class View;
}

namespace Tarn::Panoramas {

class PanoramaManager : public Basalt::ComponentSingleton<PanoramaManager> {
public:
    const std::string& Previous() const { return m_previous; }
    void SetPrevious(std::string key) { m_previous = std::move(key); }
    const std::string& Current() const { return m_current; }
    void SetCurrent(std::string key) { m_current = std::move(key); }

    // Fails (Engine::InvalidOperationException) for a key outside the panorama table, changing
    // nothing; delay in seconds of game time.
    Engine::Task<void> SwitchPanorama(std::string next, float delay);

    // The panorama view (the view manager's Default); null before the views are set up.
    ::Tarn::View* View() const;

private:
    std::string m_previous;
    std::string m_current;
};

}  // namespace Tarn::Panoramas
