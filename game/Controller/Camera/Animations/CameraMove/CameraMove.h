#pragma once
// A scripted move of the panorama camera: the tween that plays it.
#include "engine/tween/Tween.h"

namespace Tarn::Controllers {

class CameraMove {
public:
    virtual ~CameraMove() = default;
    const Engine::Tween& Tween() const { return m_activeTween; }

protected:
    Engine::Tween m_activeTween;
};

}  // namespace Tarn::Controllers
