#include "game/NPs/NPLayout.h"

#include "engine/reflection/Registration.h"

namespace Tarn {

namespace {
const Engine::RegisterComponent<NPLayout> kNPLayoutComponent;
}

void NPLayout::Reflect(Engine::TypeBuilder<NPLayout>& t) {
    t.Field("m_layoutObject", &NPLayout::m_layoutObject);
    t.Field("m_correctPos", &NPLayout::m_correctPos);
}

Engine::Transform* NPLayout::Target() const {
    Engine::Transform* target = m_layoutObject.get();
    return target ? target : transform();
}

void NPLayout::Awake() {
    m_startPosition = Target()->position();
    m_hasStart = true;
}

void NPLayout::UpdateByPuzzleState(Puzzles::PuzzleState state) {
    m_lastState = state;
    Engine::Transform* target = Target();
    if (!m_hasStart) Awake();
    switch (state) {
        case Puzzles::PuzzleState::After:
            if (Engine::Transform* correct = m_correctPos.get()) target->SetPosition(correct->position());
            break;
        case Puzzles::PuzzleState::Before:
        case Puzzles::PuzzleState::Current:
            target->SetPosition(m_startPosition);
            break;
        default:
            break;
    }
}

}  // namespace Tarn
