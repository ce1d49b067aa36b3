#pragma once
// Turns every raise of a shared-asset game event it listens to into one empty notification on
// its subject.
#include "engine/events/IGameEventListener.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace Tarn {

class RxGameEventListener : public Engine::IGameEventListener {
public:
    void OnEventRaised() override { rxSubject.OnNext(Engine::Rx::Unit{}); }

    Engine::Rx::Subject<Engine::Rx::Unit> rxSubject;
};

}  // namespace Tarn
