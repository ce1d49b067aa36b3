#pragma once
// A click response that shakes its object's position, rotation and scale at once; it lasts as
// long as the longest of the three.
#include "engine/reflection/Reflection.h"
#include "game/NPs/NPResponseBase.h"
#include "game/NPs/ShakeParameter.h"

namespace Tarn {

class NPShakeTarget : public NPResponseBase {
public:
    ShakeParameterReference m_positionShake;
    ShakeParameterReference m_rotationShake;
    ShakeParameterReference m_scaleShake;

    Engine::Tween GetShake(const ShakeParameter& position, const ShakeParameter& rotation,
                           const ShakeParameter& scale);

    static void Reflect(Engine::TypeBuilder<NPShakeTarget>& t);

protected:
    Engine::Tween GetTween() override;
    void OnAnimUpdate() override {}
};

}  // namespace Tarn
