#pragma once
// One flow engine per branch for the main controller, the branch being played (Mode) and the
// lock that holds the flow while the home screen is shown.
#include <map>
#include <memory>
#include <string>

#include "game/GameFlow/GameFlowBase.h"

namespace Tarn::GameFlow {

class GameFlowManager {
public:
    Branchs::Branch Mode = Branchs::Branch::Production;
    // Locks every engine (also one added later): a locked engine neither advances nor takes
    // starts, holds, ends or completions.
    bool IsLock() const { return m_isLock; }
    void SetLock(bool locked);

    // Replaces any engine of the branch with a new one over the setting.
    void Add(Branchs::Branch branch, std::shared_ptr<GameFlowSetting> setting);
    void Init(Branchs::Branch branch, std::shared_ptr<Common::FlowData> record);
    void RegisterEvent(Branchs::Branch branch, GameFlowBase::ChangeChapterHandler onChangeChapter,
                       GameFlowBase::EnterFlowHandler onEnterFlow, GameFlowBase::GameOverHandler onGameOver,
                       GameFlowBase::SaveDataHandler onSaveData);
    // Nothing while locked (the engine refuses it).
    void NextFlow(int32_t targetId);

    // The engine of Mode; null when none was added for it.
    GameFlowBase* Current() const;
    std::shared_ptr<GameFlowAction> CurrentStepAction() const;
    std::shared_ptr<GameFlowAction> NextStepAction() const;
    // The key of the first row of the branch's transition table; empty without one.
    std::string DefaultTransition() const;

private:
    // Throws Engine::ArgumentException for a branch without an engine.
    GameFlowBase& FlowOf(Branchs::Branch branch) const;

    std::map<Branchs::Branch, std::unique_ptr<GameFlowBase>> m_flows;
    bool m_isLock = false;
};

}  // namespace Tarn::GameFlow
