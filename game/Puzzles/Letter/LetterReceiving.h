#pragma once
// A letter read through: its envelopes arrive shaking, each tap turns the current one over or
// takes out its next piece (a page shown in place, or an item for the backpack); after the last
// envelope the letter may be closed, which completes the puzzle. It cannot be left while being
// read. "Start Read Letter With Delay" fires once per reading: 2.5 s after the last envelope, or
// at the close when that comes first (the pending one is then dropped).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "framework/Utilities/TweenParamNoDelay.h"
#include "game/Puzzles/Letter/LetterCursorHoverableBehaviour.h"
#include "game/Puzzles/Letter/LetterEnvelope.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Engine {
class CanvasGroup;
}
namespace Tarn::Utilities {
class PuzzleAudioEvent;
}

namespace Tarn::Puzzles {

class LetterReceiving : public PuzzleBase {
public:
    enum class LetterState : int32_t { Init = 0, Click = 1, Wait = 2, Final = 3, Exit = 4 };
    static constexpr float kReadMomentDelay = 2.5f;

    LetterReceiving();
    ~LetterReceiving() override;

    Engine::Ref<Engine::CanvasGroup> m_current;
    Engine::Ref<Engine::CanvasGroup> m_after;
    Engine::Ref<LetterCursorHoverableBehaviour> m_cursorTrigger;
    Engine::Ref<LetterCursorHoverableBehaviour> m_cursorExit;
    std::vector<Engine::Ref<LetterEnvelope>> m_envelopes;
    Utilities::TweenParamNoDelay m_paramFlip;
    Utilities::TweenParamNoDelay m_paramFade;
    std::string m_openSound;
    std::string m_closeSound;
    std::string m_takeoutSound;

    LetterState GetLetterState() const { return m_state; }
    int Pointer() const { return m_pointer; }

    void Init() override;
    void OnTransitionStart() override;
    Engine::Task<bool> ReqeustToBack() override;
    // Bound to taps on the letter.
    void TriggerNextStep();
    // Bound to the exit control.
    void TriggerExit();
    // May the player leave now (and the closing it starts).
    bool OnAction();
    // An envelope starts (true) or stops (false) taking taps; the gamepad's trigger stays the base's.
    using PuzzleBase::OnTrigger;
    void OnTrigger(bool accepting);
    void NextStep();

    static void Reflect(Engine::TypeBuilder<LetterReceiving>& t);

protected:
    void BeforePuzzle() override;
    void CurrentPuzzle() override;
    void AfterPuzzle() override;
    virtual void OnEnd();
    virtual void FinalStep() {}
    void UpdateCursors(EnvelopeState envelopeState);
    LetterEnvelope* CurrentEnvelope() const;
    void OpenClose();
    // Fires the reading's moment unless it has fired already.
    void FireReadMoment();
    Engine::Task<void> FireReadMomentLater(int reading);

    LetterState m_state = LetterState::Init;
    int m_pointer = 0;
    std::shared_ptr<Utilities::PuzzleAudioEvent> m_startReadLetterWithDelay;

private:
    int m_reading = 0;
    bool m_readMomentFired = false;
    bool m_connected = false;
};

}  // namespace Tarn::Puzzles

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::LetterReceiving::LetterState> {
    using enum Tarn::Puzzles::LetterReceiving::LetterState;
    static constexpr EnumEntry<Tarn::Puzzles::LetterReceiving::LetterState> entries[] = {
        {"Init", Init}, {"Click", Click}, {"Wait", Wait}, {"Final", Final}, {"Exit", Exit}};
};
}  // namespace Engine
