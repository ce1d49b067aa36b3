/*
 * Starts one puzzle on its own: Awake prepares the views and the puzzle manager, and Start then
 * loads and enters the chosen puzzle if runOnPlay is set.
 */
#include "game/Debug/TestPuzzleFlow.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/Tweens.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Transitions/TransitionHandler.h"
#include "game/View/ViewManager.h"

namespace Tarn::DebugTools {

void TestPuzzleFlow::Awake() {
    Engine::Tweens::KillAll();
    // Set up in Awake so that both managers are initialised before this component's Start uses
    // them.
    ViewManager::I()->Init(std::make_shared<TransitionHandler>());
    Puzzles::PuzzleManager::I()->Init(true);
}

void TestPuzzleFlow::Start() {
    if (runOnPlay) RunPuzzle();
}

void TestPuzzleFlow::RunPuzzle() {
    if (!Engine::Application::isPlaying()) return;
    RunPuzzleAsync().Forget();
}

Engine::Task<void> TestPuzzleFlow::RunPuzzleAsync() {
    // Copied so that Load and EnterPuzzle use the same key even if puzzleKey changes during the
    // wait.
    const std::string key = puzzleKey;
    co_await Puzzles::PuzzleManager::I()->Load(key, true);
    co_await Puzzles::PuzzleManager::I()->EnterPuzzle(key);
}

void TestPuzzleFlow::Reflect(Engine::TypeBuilder<TestPuzzleFlow>& t) {
    t.Field("puzzleKey", &TestPuzzleFlow::puzzleKey);
    t.Field("runOnPlay", &TestPuzzleFlow::runOnPlay);
}

namespace {
const Engine::RegisterComponent<TestPuzzleFlow> kTestPuzzleFlowComponent;
}  // namespace

}  // namespace Tarn::DebugTools
