#pragma once
// A click response of an interactive point or close-up: one tween, built and awaited by the
// response itself so that it never runs twice at once (a Play while it runs completes at once).
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/Reflection.h"
#include "engine/tween/Tween.h"

namespace Tarn {

class NPResponseBase : public Engine::MonoBehaviour {
public:
    // Callers start it and do not wait. A failure while the tween is built or awaited is logged
    // and leaves the response ready for the next tap.
    Engine::Task<void> Play();
    bool IsPlaying() const { return m_isPlaying; }
    int PlayCount() const { return m_playCount; }

    static void Reflect(Engine::TypeBuilder<NPResponseBase>& t);

protected:
    // Builds and starts the response's tween.
    virtual Engine::Tween GetTween() = 0;
    virtual void OnAnimUpdate() {}
    virtual void BeforeTween() {}
    virtual void AfterTween() {}

private:
    bool m_isPlaying = false;
    int m_playCount = 0;
};

}  // namespace Tarn
