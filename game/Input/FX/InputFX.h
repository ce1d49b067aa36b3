#pragma once
// One click effect on its template: Play places it and sets the animator trigger; the effect's
// animation calls End (an animation event) when it has finished, which hands it back to its pool.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Inputs::FX {

class InputFX : public Engine::MonoBehaviour {
public:
    void Play(Engine::Vector3 point);
    void End();

    Engine::Ref<Engine::Animator> m_animator;
    std::string m_paramPlay = "Play";
    // Called with the effect when it ends (its pool takes it back).
    Engine::ListenerList<InputFX*> RecycleAction;

    static void Reflect(Engine::TypeBuilder<InputFX>& t);
};

}  // namespace Tarn::Inputs::FX
