#pragma once
// One pool of click effects: copies of the effect template (by address) under a root object,
// named "InputFX_01", "InputFX_02" ... in the order they were made, handed out oldest idle
// first and returned by the effect itself when its animation ends. A rule table decides per
// event and state whether an effect shows at all.
#include <deque>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/FX/InputFX.h"
#include "game/Input/FX/InputFXEvent.h"
#include "game/Input/FX/InputFXState.h"

namespace Engine {
class Camera;
}

namespace Tarn::Inputs::FX {

class InputFXHandler {
public:
    // The effect template's address.
    std::string Base;

    // Without a template (or with no root) the pool logs an error and stays unable to play.
    void Init(Engine::Transform* root, Engine::Camera* camera);
    void SetState(InputFXState state) { m_state = state; }
    InputFXState State() const { return m_state; }
    bool IsFXPlayable(InputFXEvent event) const;
    // The effect played, or null when the rules (or a pool that cannot play) show none.
    InputFX* Play(InputFXEvent event, Engine::Vector3 point);
    InputFX* Get();
    void Create();
    void Recycle(InputFX* fx);
    // Destroys the idle effects and numbers new ones from 01 again; playing effects come back
    // to the queue when they end.
    void Clear();

    bool CanPlay() const { return m_canPlay; }
    size_t IdleCount() const { return m_pools.size(); }
    int Counter() const { return m_counter; }

    static const bool s_ruleMatrix[3][2];

    static void Reflect(Engine::TypeBuilder<InputFXHandler>& t);

private:
    InputFXState m_state = InputFXState::Default;
    Engine::Ref<Engine::Transform> m_root;
    std::deque<Engine::Ref<InputFX>> m_pools;
    int m_counter = 0;
    bool m_canPlay = false;
    // Effects may outlive their pool: its recycle listener then ends with it.
    Engine::Lifetime m_life;

public:
    const Engine::Lifetime& GetLifetime() const { return m_life; }
};

}  // namespace Tarn::Inputs::FX
