#pragma once
// A handler that plays nothing: lets the view manager run without transitions.
#include "game/Transitions/ITransitionHandler.h"
#include "game/Transitions/TransitionParam.h"

namespace Tarn {

class DummyTransitionHandler : public ITransitionHandler {
public:
    bool IsPlaying() const override { return false; }
    Engine::Task<ITransitionHandler*> SetTransition(View* from, View* to, std::string paramKey) override;
    // A fresh row (no effect, duration 0) for any key.
    const TransitionParam& GetTransitionParam(const std::string& key) override;
    Engine::Task<void> OnComplete() { return Engine::Task<void>::CompletedTask(); }

private:
    TransitionParam m_last;
};

}  // namespace Tarn
