#pragma once
// The two highlights of a d-pad target: selected, and held with the trigger.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Puzzles::ToyBox {

class DpadSelectPerformer : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::GameObject> m_selectHighLight;
    Engine::Ref<Engine::GameObject> m_triggerHighLight;

    void SetSelect(bool on);
    void SetTrigger(bool on);

    static void Reflect(Engine::TypeBuilder<DpadSelectPerformer>& t);
};

}  // namespace Tarn::Puzzles::ToyBox
