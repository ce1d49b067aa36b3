#pragma once
// A hand hint that slides up into its resting place from one picture height below, and back.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "framework/Utilities/TweenParam.h"

namespace Engine {
class Image;
}

namespace Tarn::UI {

class DeiHandHandler : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Image> m_target;
    Utilities::TweenParam m_param;
    Engine::Vector3 m_posShow;
    Engine::Vector3 m_posHide;

    // The resting place is where the hand stands in the scene; it starts hidden.
    void Init();
    void SetIsActive(bool active);
    // The hand shows when the rise completes and hides when the drop completes.
    Engine::Tween Show(bool isShow);

    static void Reflect(Engine::TypeBuilder<DeiHandHandler>& t);
};

}  // namespace Tarn::UI
