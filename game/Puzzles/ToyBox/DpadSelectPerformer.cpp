/*
 * Switches two highlight objects on and off independently: each setter changes the active state of
 * its own object and leaves the other alone, and a setter whose reference is empty does nothing.
 */
#include "game/Puzzles/ToyBox/DpadSelectPerformer.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"

namespace Tarn::Puzzles::ToyBox {

namespace {
const Engine::RegisterComponent<DpadSelectPerformer> kDpadSelectPerformerComponent;
}

void DpadSelectPerformer::SetSelect(bool on) {
    if (Engine::GameObject* go = m_selectHighLight.get()) go->SetActive(on);
}

void DpadSelectPerformer::SetTrigger(bool on) {
    if (Engine::GameObject* go = m_triggerHighLight.get()) go->SetActive(on);
}

void DpadSelectPerformer::Reflect(Engine::TypeBuilder<DpadSelectPerformer>& t) {
    t.Field("m_selectHighLight", &DpadSelectPerformer::m_selectHighLight);
    t.Field("m_triggerHighLight", &DpadSelectPerformer::m_triggerHighLight);
}

}  // namespace Tarn::Puzzles::ToyBox
