#pragma once
// The storm radio: a band knob clicks between ten bands, a tuning knob moves the cursor inside
// the band. A noise loops all the time; near the answer channel it fades and the coded signal
// fades in. The radio never completes itself: the player listens and leaves with back, which
// closes an open close-up first. A knob with intervals and fewer than two clicks, or a code that
// cannot be played, is refused at Init and the radio stays inert.
#include <string>

#include "engine/core/Ref.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Tarn::Puzzles::Radio {

class CursorHandler;
class KnobHandler;
class SignalHandler;

class PuzzleRadio : public PuzzleBase {
public:
    Engine::Ref<KnobHandler> m_intervalKnob;
    Engine::Ref<KnobHandler> m_channelKnob;
    Engine::Ref<CursorHandler> m_cursor;
    Engine::Ref<SignalHandler> m_signalHandler;
    Engine::Ref<Engine::Image> m_triggerPopup;
    Engine::Ref<Engine::GameObject> m_popupUI;
    Engine::Ref<Engine::Image> m_backgroundAfter;
    float m_channelRotateSpeed = 10;
    float channelMax = 1;
    float channelMin = 0;
    float answerChannel = 0.5f;
    float answerHandlingRange = 0.1f;
    std::string itemSetupFlag;

    void Init() override;
    void OnTransitionStart() override;
    void OnPend() override;
    Engine::Task<bool> ReqeustToBack() override;

    void RaiseItemFlag();
    void SwitchPopup(bool isShow);
    // The cursor's dial position 0..1, and the channel it reads.
    float channel01() const;
    float channel() const;
    void UpdateAnswerVolume();

    bool IsInert() const { return m_inert; }

    static void Reflect(Engine::TypeBuilder<PuzzleRadio>& t);

private:
    void OnBandClick(int click);
    void OnTuningDelta(float delta);
    void LogTuning() const;

    bool m_isCursorInit = false;
    bool m_inert = false;
};

}  // namespace Tarn::Puzzles::Radio
