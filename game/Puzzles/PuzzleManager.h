#pragma once
// The owner of puzzles at run time: the progress table (the state of every puzzle key, memory
// only; the flow's replay rebuilds it at each chapter entry), the templates loaded by address
// and instantiated once, and the puzzle on screen. Entering a puzzle puts it on the back stack,
// places it in its view, runs its hooks and the enter transition, switches on the raycasters it
// needs and hides the interactive point it stands in for; exit (solved) and pend (left
// unsolved) take it out again. The flow drives it: a puzzle action's Start loads and enters,
// End passes and exits, Pending pends.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "framework/Utilities/MonoSingleton.h"
#include "game/Input/InputLock/InputLock.h"
#include "game/Puzzles/PuzzleState.h"
#include "game/Puzzles/PuzzleType.h"

namespace Engine {
class Camera;
class GameObject;
class Prefab;
}  // namespace Engine

namespace Tarn {
class View;
class OverlayView;
}  // namespace Tarn

namespace Tarn::Puzzles {

class PuzzleBase;
class PuzzleInfo;
class PuzzleRenderHandler;

class PuzzleManager : public Basalt::ManagerBase<PuzzleManager> {
public:
    // A full-screen exit that keeps the screen covered waits at most this long (seconds of
    // unscaled time) for the view transition of the action that follows.
    static constexpr float kExitTransitionWaitLimit = 5.0f;

    PuzzleManager();
    ~PuzzleManager() override;

    // ---- scene data
    bool IS_DEBUG = false;                           // the load-count lines
    std::shared_ptr<View> m_view;                    // the full-screen puzzle view
    std::shared_ptr<OverlayView> m_popupView;        // stacked over the current view
    Engine::Ref<Engine::GameObject> m_root;          // parent of the instantiated puzzles
    std::shared_ptr<Engine::Prefab> m_canvasPrefab;  // instantiated twice

    // Never put on the back stack.
    const std::set<PuzzleType> notSupportBackType{PuzzleType::UI_Puzzle};
    // Held while an overlay (No_Background) puzzle shows.
    static const Inputs::InputLock& k_uiPuzzleLock();

    // Unloads every puzzle; with isResetState every key of the branch's puzzle table starts
    // Before (others forgotten); the running puzzle is cleared either way.
    void Init(bool isResetState);

    // ---- the progress table
    // The row of the branch's puzzle table (read once, on first use), or null.
    const PuzzleInfo* GetInfo(std::string_view key);
    // The stored state; Unknown for a key never set.
    PuzzleState GetState(std::string_view key) const;
    const std::map<std::string, PuzzleState, std::less<>>& States() const { return m_states; }
    void CurrentPuzzle(std::string_view key) { SetState(key, PuzzleState::Current); }
    void PassPuzzle(std::string_view key) { SetState(key, PuzzleState::After); }
    // Only a Current puzzle can be skipped; anything else is left as it is.
    void SkipPuzzle(std::string_view key);
    // After; a key never set logs an error and gives false.
    bool IsPassPuzzle(std::string_view key) const;
    // After or Skip; a key never set logs an error and gives false.
    bool IsPassOrSkipPuzzle(std::string_view key) const;

    // ---- loading
    // Loads the template through the load queue (once) and, with isCreate, instantiates it
    // (once). Completes also for an unknown key or a failed load (logged).
    Engine::Task<void> Load(std::string key, bool isCreate);
    void Load(std::string key, bool isCreate, std::function<void()> fnCompleted);
    // Destroys the instance (after its OnUnload) and forgets the template.
    void Unload(const std::string& key);
    void UnloadAll();

    // ---- entering and leaving
    Engine::Task<void> EnterPuzzle(std::string puzzleKey);
    Engine::Task<void> ExitPuzzle(std::string puzzleKey, bool isNextFullScreen, bool isNextPuzzle);
    // Not awaited by the flow.
    void PendPuzzle(std::string_view puzzleKey);

    // ---- back stack; nothing for a key without an instance or of a type never on the stack
    void RegisterBack(const std::string& key);
    void RegisterBack_Function(const std::string& key);
    void UnregisterBack(const std::string& key);
    void UnregisterBack_Function(const std::string& key);

    // Shows or hides the interactive point the key's row stands in for.
    void SetActiveTargetNP(const std::string& key, bool enabled);

    // ---- read access
    const std::string& runningPuzzleKey() const { return m_runningPuzzleKey; }
    bool isPuzzleRunning() const { return !m_runningPuzzleKey.empty(); }
    bool isTransitionRunning() const { return m_isTransitionRunning; }
    Engine::Camera* puzzleCamera() const;
    float ScaleFactor();
    const std::map<std::string, Engine::Ref<PuzzleBase>, std::less<>>& puzzleInstancesMap() const {
        return m_puzzles;
    }
    PuzzleBase* GetPuzzle(std::string_view key) const;
    bool HasTemplate(std::string_view key) const { return m_prefabs.count(std::string(key)) > 0; }
    size_t TemplateCount() const { return m_prefabs.size(); }
    PuzzleRenderHandler& renderHandler();
    // The latest flow calls in order ("Load key", "Enter key", "Exit key", "Pend key"), for the
    // debug overlay and tests.
    const std::vector<std::string>& FlowCalls() const { return m_flowCalls; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<PuzzleManager>& t);

private:
    void ResetState();
    void SetState(std::string_view key, PuzzleState state);
    void BuildInfos();
    void Create(const std::shared_ptr<Engine::Prefab>& prefab, const std::string& key);
    void UnloadIfNoEntry(const std::string& key);
    Engine::Task<void> HidePuzzle(std::string puzzleKey, bool waitAnyway);
    Engine::Task<void> PendPuzzleAsync(std::string puzzleKey);
    Engine::Task<void> TransitionEnterPuzzle(std::string puzzleKey, Engine::Ref<PuzzleBase> puzzle);
    Engine::Task<void> TransitionLeavePuzzle(std::string puzzleKey, Engine::Ref<PuzzleBase> puzzle,
                                             bool waitAnyway);
    Engine::Task<void> WaitForNextViewTransition(const std::string& puzzleKey);
    Engine::Task<void> WaitTransitionNotPreemption();
    bool transitionNotPreemption() const { return !m_isTransitionRunning; }
    void HandlePuzzleFeature(const std::string& key);
    void DisableAllFeatures();
    bool SupportsBack(const std::string& key, PuzzleBase*& puzzle) const;
    void LogCounts() const;
    void RecordCall(std::string call);

    static constexpr size_t kFlowCallsKept = 64;

    std::map<std::string, const PuzzleInfo*, std::less<>> m_infos;
    bool m_infosBuilt = false;
    std::map<std::string, PuzzleState, std::less<>> m_states;
    std::map<std::string, std::shared_ptr<Engine::Prefab>, std::less<>> m_prefabs;
    std::map<std::string, Engine::Ref<PuzzleBase>, std::less<>> m_puzzles;
    std::string m_runningPuzzleKey;
    std::unique_ptr<PuzzleRenderHandler> m_renderHandler;
    bool m_isTransitionRunning = false;
    std::vector<std::string> m_flowCalls;
};

}  // namespace Tarn::Puzzles
