#pragma once
// The component at the root of every puzzle template. It turns the manager's state of its key
// into this visit's entry state and enter type, decides whether the player may go back, shows
// the visit's monologue lines and reports the two outcomes to the flow: {Puzzle, End} when
// solved (Complete) and {Puzzle, Pending} when left unsolved (back, or AutoBack). While it is
// the top of the back stack it gets back requests and gamepad input. Concrete puzzles override
// the hooks.
#include <string>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/Input/BackSystem/IBackTarget.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"
#include "game/Puzzles/PuzzleEnterType.h"
#include "game/Puzzles/PuzzleState.h"
#include "game/Puzzles/PuzzleType.h"

namespace Tarn::Puzzles {

class PuzzleInfo;
class PuzzleSetting;

class PuzzleBase : public Engine::MonoBehaviour,
                   public Inputs::IBackTarget,
                   public Inputs::ICompletedGamepadReciever {
public:
    const std::string& Key() const { return m_key; }
    void SetKey(std::string key) { m_key = std::move(key); }
    PuzzleEnterType enterType() const { return m_enterType; }
    PuzzleState enterState() const { return m_enterState; }

    // The row's type; Normal when the key has no row.
    PuzzleType puzzleTypeNew() const;
    Common::Chapter currentChapter() const;

    // ---- back target
    Inputs::BackPriority Priority() const final { return Inputs::BackPriority::View; }
    bool CanBack() const override { return enabledBackFunction; }
    bool ShowBackBtn() const override { return displayBackButton; }
    Engine::Task<void> OnEnter() final;
    Engine::Task<void> OnLeave() final;
    Engine::Task<bool> ReqeustToBack() override;
    Engine::Task<void> OnBackStart() override;
    std::string ToString() const override { return "Puzzle(" + m_key + ")"; }

    // ---- the visit, in calling order
    // Once, right after the manager instantiated the puzzle and set its key: hides it.
    virtual void Init();
    virtual void OnTransitionStart();
    virtual void OnTransitionEnd();
    virtual void OnUnload() {}
    virtual void OnPend() {}
    virtual Engine::Task<void> OnCompleted();
    virtual void ShowOS_Failure();
    virtual void ShowOS_FinalStep();

    // ---- gamepad; empty but for the backpack bar (north) and the in-game menu (option)
    void OnRightStick(Engine::Vector2) override {}
    void OnLeftStick(Engine::Vector2) override {}
    void OnDPad(Engine::Vector2) override {}
    void OnTrigger() override {}
    void OnNorthButton() override;
    void OnWestButton() override {}
    void OnOptionButton() override;
    void OnLeftButtonPress() override {}
    void OnRightButtonPress() override {}
    void OnLeftButtonRelease() override {}
    void OnRightButtonRelease() override {}
    void OnLeftTrigger(float) override {}
    void OnRightTrigger(float) override {}
    void OnTriggerRelease() override {}

    void RaisePuzzleStateEvents();
    void ShowStartOS();

    static void Reflect(Engine::TypeBuilder<PuzzleBase>& t);

protected:
    virtual void BeforePuzzle() {}
    virtual void CurrentPuzzle() {}
    virtual void AfterPuzzle() {}
    // Never called by the framework; subclasses bind it to scene events.
    virtual void GetAllItems() {}
    // Reports the solution: hides the button, turns back off, shows the end line and, after
    // Exit_Auto seconds, raises {Puzzle, End}. Its caller does not wait for it.
    virtual void Complete();

    PuzzleSetting* setting() const;
    // Searched in the table each time.
    const PuzzleInfo* selfInfo() const;
    void ShowOS(const std::string& textKey);
    Engine::Task<void> HandleEnterTypeEvents();
    void SetEnterType(PuzzleEnterType type) { m_enterType = type; }

    PuzzleState m_enterState = PuzzleState::Unknown;
    bool displayBackButton = false;
    bool enabledBackFunction = false;

private:
    Engine::Task<void> CompleteAfter(float seconds);
    Engine::Task<void> BackProcess(float delayPendStart);
    void ShowPendOS();

    std::string m_key;
    PuzzleEnterType m_enterType = PuzzleEnterType::Hidden;
};

}  // namespace Tarn::Puzzles
