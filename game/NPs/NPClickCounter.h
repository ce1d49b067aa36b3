#pragma once
// Counts taps on its point: the tap that reaches the target turns the camera to the point and
// fires CompleteEvent (and the line m_osKey) instead of the point's normal tap; every other tap
// is a normal one. The count starts again only when the component is made again.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/Reflection.h"
#include "engine/ui/PersistentEvent.h"

namespace Tarn {

class NPHandlerBase;

class NPClickCounter : public Engine::MonoBehaviour {
public:
    int m_targetCount = 1;
    std::string m_osKey;
    Engine::PersistentEvent<> CompleteEvent;

    void Awake() override { Reset(); }
    void Reset() { m_counter = 0; }
    // Counts a tap while below the target; true when this tap reached it.
    bool CountCalculateCount();
    void Play(NPHandlerBase* handler);
    int Count() const { return m_counter; }

    static void Reflect(Engine::TypeBuilder<NPClickCounter>& t);

private:
    int m_counter = 0;
};

}  // namespace Tarn
