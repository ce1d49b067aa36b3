#pragma once
// Shows one of three objects by the manager's state of any puzzle key, outside a puzzle.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Puzzles {

class PuzzleStateControl : public Engine::MonoBehaviour {
public:
    std::string PuzzleKey;
    Engine::Ref<Engine::GameObject> m_before;
    Engine::Ref<Engine::GameObject> m_current;
    Engine::Ref<Engine::GameObject> m_after;

    // After, Current, Before each show their own object; Skip and Unknown change nothing.
    // Missing objects are skipped.
    void UpdateState();

    static void Reflect(Engine::TypeBuilder<PuzzleStateControl>& t);
};

}  // namespace Tarn::Puzzles
