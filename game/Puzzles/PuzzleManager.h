#pragma once
// The owner of puzzles at run time. For now the progress table: the state of every puzzle key
// (memory only; the flow's replay rebuilds it at each chapter entry) and the rows of the branch's
// puzzle table. Loading, entering and leaving puzzles come with the puzzle work.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/reflection/TypeBuilder.h"
#include "framework/Utilities/MonoSingleton.h"
#include "game/Puzzles/PuzzleState.h"

namespace Tarn::Puzzles {

class PuzzleInfo;

class PuzzleManager : public Basalt::ManagerBase<PuzzleManager> {
public:
    // With isResetState every key of the branch's puzzle table starts Before (others forgotten);
    // the running puzzle is cleared either way.
    void Init(bool isResetState);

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

    const std::string& runningPuzzleKey() const { return m_runningKey; }
    bool isPuzzleRunning() const { return !m_runningKey.empty(); }

    static void Reflect(Engine::TypeBuilder<PuzzleManager>& t);

private:
    void ResetState();
    void SetState(std::string_view key, PuzzleState state);
    void BuildInfos();

    std::map<std::string, const PuzzleInfo*, std::less<>> m_infos;
    bool m_infosBuilt = false;
    std::map<std::string, PuzzleState, std::less<>> m_states;
    std::string m_runningKey;

public:
    // ---- the flow's puzzle calls; stand-ins that record the call and complete at once until
    // puzzles load scenes of their own.
    Engine::Task<void> Load(std::string key, bool isAutoCreate);
    Engine::Task<void> EnterPuzzle(std::string key);
    Engine::Task<void> ExitPuzzle(std::string key, bool isNextFullScreen, bool isNextPuzzle);
    void PendPuzzle(std::string_view key);
    // "Load key", "Enter key", "Exit key full next", "Pend key", in call order.
    const std::vector<std::string>& FlowCalls() const { return m_flowCalls; }

private:
    std::vector<std::string> m_flowCalls;
};

}  // namespace Tarn::Puzzles
