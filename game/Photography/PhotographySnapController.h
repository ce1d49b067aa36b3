#pragma once
// Takes a snapshot when the shutter is pressed. So far only the guard that tells the rest of the
// game a snapshot is being taken; the shutter sequence comes with the camera-mode HUD.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::UI::Photography {
class PhotographySnapButton;
}

namespace Tarn::PhotographySystem {

class PhotographySnapController : public Engine::MonoBehaviour {
public:
    // True from the shutter's press until the shot's preview is closed (one snapshot at a time,
    // whichever controller takes it).
    static bool IsSnapping();
    static void SetSnapping(bool snapping);

    // The HUD's shutter button (scene data until the HUD holds it).
    Engine::Ref<UI::Photography::PhotographySnapButton> m_snapButton;
    UI::Photography::PhotographySnapButton* snapButton() const { return m_snapButton.get(); }

    static void Reflect(Engine::TypeBuilder<PhotographySnapController>& t);
};

}  // namespace Tarn::PhotographySystem
