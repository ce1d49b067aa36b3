#pragma once
// The opening: cards shown one after another (fade in, hold, fade out) behind an opaque black
// mask, which stays black when they are done.
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "framework/Utilities/TweenPingPongParam.h"

namespace Engine {
class CanvasGroup;
}

namespace Tarn::UI {

class MaskHandler;

class OpeningHandler : public Engine::MonoBehaviour {
public:
    Engine::Ref<MaskHandler> m_mask;
    std::vector<Engine::Ref<Engine::CanvasGroup>> m_groups;
    Utilities::TweenPingPongParam m_param;

    // Every card transparent and inactive.
    void Init();
    Engine::Task<void> Show();

    static void Reflect(Engine::TypeBuilder<OpeningHandler>& t);
};

}  // namespace Tarn::UI
