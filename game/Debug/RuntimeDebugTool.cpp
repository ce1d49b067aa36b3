/*
 * Skips the running puzzle and steps the time scale. TrySkip checks that the game is playing and a
 * puzzle view is active, then starts SkipPuzzle without waiting for it. SkipPuzzle finds the
 * puzzle by its running key and hands it to RunSkips, which tries the skip operations and falls
 * back to Complete.
 */
#include "game/Debug/RuntimeDebugTool.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "game/Puzzles/PuzzleBase.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Puzzles/PuzzleSkipAttribute.h"
#include "game/View/View.h"
#include "game/View/ViewManager.h"

namespace Tarn::DebugTools {

namespace {

std::string FailureText(std::string_view method, const std::string& key, std::string_view why) {
    return "Error invoking skip method '" + std::string(method) + "' in puzzle '" + key +
           "': " + std::string(why);
}

void CallComplete(Puzzles::PuzzleBase& puzzle, const std::string& key) {
    // The lookup uses the object's runtime class, so a Complete registered on the concrete puzzle
    // type can be found.
    const Engine::TypeInfo* type = Engine::FindType(typeid(puzzle));
    const Engine::MethodInfo* complete = type ? type->FindMethod("Complete") : nullptr;
    if (!complete) {
        Engine::Debug::LogError(FailureText("Complete", key, "the puzzle has no Complete"));
        return;
    }
    try {
        // dynamic_cast to void* gives the address of the whole object, matching the runtime type
        // used for the lookup; a base-class address may differ.
        complete->Invoke(dynamic_cast<void*>(&puzzle));
    } catch (const std::exception& e) {
        Engine::Debug::LogError(FailureText("Complete", key, e.what()));
    }
}

// Owned by the puzzle: it stops with it.
Engine::Task<void> RunSkips(Puzzles::PuzzleBase& puzzle, std::string key) {
    bool succeeded = false;
    // A failing operation is logged and the rest still run. If the second of three throws, the
    // third is awaited and Complete is not called; with no operations, or when all of them throw,
    // Complete is the fallback.
    for (const Puzzles::BoundSkipOperation& op : Puzzles::FindSkipOperations(puzzle)) {
        try {
            co_await op.invoke();
            succeeded = true;
        } catch (const std::exception& e) {
            Engine::Debug::LogError(FailureText(op.name, key, e.what()));
        }
    }
    if (succeeded) co_return;
    Engine::Debug::Log("[提醒] Puzzle '" + key + "' 直接被觸發Complete了");
    CallComplete(puzzle, key);
}

void StepTimeScale(float delta) {
    const float next = Engine::Time::timeScale() + delta;
    // Refused, not clamped: from 99.75 a step up would give 100.25, so the scale stays at 99.75,
    // while 0.5 may step down to exactly 0.
    if (next < 0 || next > RuntimeDebugTool::kMaxTimeScale) return;
    Engine::Time::SetTimeScale(next);
}

}  // namespace

void RuntimeDebugTool::TrySkip() {
    if (!Engine::Application::isPlaying()) {
        Engine::Debug::LogError("編輯器階段無法跳關，請先運行遊戲");
        return;
    }
    if (!ViewManager::IsAwakened() || ViewManager::IsDestroyed()) return;
    View* view = ViewManager::I()->activeView();
    // The match is case-sensitive and accepts the word anywhere in the view's name.
    if (!view || view->name().find("Puzzle") == std::string::npos) return;
    SkipPuzzle().Forget();
}

Engine::Task<void> RuntimeDebugTool::SkipPuzzle() {
    Puzzles::PuzzleManager* puzzles =
        Puzzles::PuzzleManager::IsAwakened() && !Puzzles::PuzzleManager::IsDestroyed()
            ? Puzzles::PuzzleManager::I()
            : nullptr;
    const std::string key = puzzles ? puzzles->runningPuzzleKey() : std::string();
    Puzzles::PuzzleBase* puzzle = puzzles && !key.empty() ? puzzles->GetPuzzle(key) : nullptr;
    if (!puzzle) {
        Engine::Debug::LogError("[RuntimeDebugTool] no loaded puzzle to skip for the running key '" + key +
                                "'");
        return Engine::Task<void>::CompletedTask();
    }
    // RunSkips takes its own copy of key, since this local is gone once the function returns.
    return RunSkips(*puzzle, key);
}

void RuntimeDebugTool::SpeedUp() {
    StepTimeScale(kSpeedStep);
}

void RuntimeDebugTool::SpeedDown() {
    StepTimeScale(-kSpeedStep);
}

}  // namespace Tarn::DebugTools
