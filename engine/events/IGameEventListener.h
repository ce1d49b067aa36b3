#pragma once
// A listener of a shared-asset game event. Its lifetime token lets an event asset skip a
// listener that is gone instead of calling it.
#include "engine/core/Object.h"

namespace Engine {

class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventRaised() = 0;
    const Lifetime& GetLifetime() const { return m_life; }

private:
    Lifetime m_life;
};

}  // namespace Engine
