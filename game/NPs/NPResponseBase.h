#pragma once
// A click response of an interactive point or close-up. Play runs the response's sequence once
// at a time: a Play while it runs completes at once. Minimal for now: subclasses give the
// sequence; the interactive-points work adds the tween responses.
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/Reflection.h"

namespace Tarn {

class NPResponseBase : public Engine::MonoBehaviour {
public:
    Engine::Task<void> Play();
    bool IsPlaying() const { return m_isPlaying; }
    int PlayCount() const { return m_playCount; }

    static void Reflect(Engine::TypeBuilder<NPResponseBase>& t);

protected:
    // The response's own sequence; none in the base.
    virtual Engine::Task<void> PlaySequence();

private:
    bool m_isPlaying = false;
    int m_playCount = 0;
};

}  // namespace Tarn
