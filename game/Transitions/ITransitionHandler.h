#pragma once
// Plays the screen transition of a change of view, one at a time.
#include <string>

#include "engine/async/Task.h"

namespace Tarn {

class View;
class TransitionParam;

class ITransitionHandler {
public:
    virtual ~ITransitionHandler() = default;
    // A transition is running now.
    virtual bool IsPlaying() const = 0;
    // Plays the transition keyed `paramKey` from `from` to `to`; completes when it has finished.
    virtual Engine::Task<ITransitionHandler*> SetTransition(View* from, View* to, std::string paramKey) = 0;
    // The parameters of a key.
    virtual const TransitionParam& GetTransitionParam(const std::string& key) = 0;
};

}  // namespace Tarn
