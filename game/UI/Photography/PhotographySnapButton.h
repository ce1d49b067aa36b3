#pragma once
// The camera-mode HUD's shutter button. So far only the two shutter streams the shoulder button
// feeds; the press and release rules, sprites and sounds come with the HUD.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace Tarn::UI::Photography {

class PhotographySnapButton : public Engine::MonoBehaviour {
public:
    Engine::Rx::Subject<Engine::Rx::Unit> rightButtonPressed;
    Engine::Rx::Subject<Engine::Rx::Unit> rightButtonReleased;

    static void Reflect(Engine::TypeBuilder<PhotographySnapButton>& t);
};

}  // namespace Tarn::UI::Photography
