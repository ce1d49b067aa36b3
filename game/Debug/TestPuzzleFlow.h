#pragma once
// The one component of a puzzle test scene: it sets up views and puzzles without the game flow
// and enters one puzzle by key, so a puzzle can be played on its own.
#include <string>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::DebugTools {

class TestPuzzleFlow : public Engine::MonoBehaviour {
public:
    std::string puzzleKey;  // a key of the branch's puzzle table
    bool runOnPlay = true;

    // Loads (creating it) and enters the puzzle; fire-and-forget, ends with this component.
    void RunPuzzle();

    static void Reflect(Engine::TypeBuilder<TestPuzzleFlow>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Task<void> RunPuzzleAsync();
};

}  // namespace Tarn::DebugTools
