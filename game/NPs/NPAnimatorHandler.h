#pragma once
// Plays animator states and triggers of an interactive point for the talks and the point's own
// steps; the animator on the same object is looked up on first use.
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn {

class NPAnimatorHandler : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Animator> m_animator;

    void Play(std::string_view stateName);
    void SetTrigger(std::string_view param);

    static void Reflect(Engine::TypeBuilder<NPAnimatorHandler>& t);

private:
    Engine::Animator* Animator();
};

}  // namespace Tarn
