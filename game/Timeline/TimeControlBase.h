#pragma once
// The base of timeline clips that drive a tween: the director's set time sends the tween to that
// time without playing it. Subclasses prepare their tween in SetupAction, which only the
// authoring tool calls when the clip's values are edited.
#include "engine/core/MonoBehaviour.h"
#include "engine/timeline/ITimeControl.h"
#include "engine/tween/Sequence.h"

namespace Tarn {

class TimeControlBase : public Engine::MonoBehaviour, public Engine::ITimeControl {
public:
    void SetTime(double time) override;
    void OnControlTimeStart() override {}
    void OnControlTimeStop() override {}
    virtual void SetupAction() = 0;

    const Engine::Sequence& tweener() const { return m_tweener; }

protected:
    // Rewinds and kills the tween there is, then starts an empty sequence.
    void InitSequence();

    Engine::Sequence m_tweener;
};

}  // namespace Tarn
