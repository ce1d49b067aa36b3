/*
 * Each Invoke variant stores its callback and starts a coroutine that waits in game time and then
 * calls Fire. A one-shot clears the timer afterwards and reports through onFired; a repeating one
 * loops until its coroutine is stopped, as Clear does.
 */
#include "framework/Utilities/Timer.h"

namespace Basalt {

void Timer::Invoke(Callback callback, float time) {
    m_callback = std::move(callback);
    StartCoroutine(OneShot(this, time, false));
}
void Timer::Invoke(ParamsCallback callback, float time, ObjectArray obj) {
    m_callbackParams = std::move(callback);
    m_params = std::move(obj);
    StartCoroutine(OneShot(this, time, true));
}
void Timer::InvokeRepeating(Callback callback, float time, float repeatRate) {
    m_callback = std::move(callback);
    StartCoroutine(Repeating(this, time, repeatRate, false));
}
void Timer::InvokeRepeating(ParamsCallback callback, float time, float repeatRate, ObjectArray obj) {
    m_callbackParams = std::move(callback);
    m_params = std::move(obj);
    StartCoroutine(Repeating(this, time, repeatRate, true));
}

void Timer::Fire(bool withParams) {
    if (withParams) {
        if (m_callbackParams) m_callbackParams(m_params);
    } else if (m_callback) {
        m_callback();
    }
}

Engine::Routine Timer::OneShot(Timer* self, float time, bool withParams) {
    co_await Engine::WaitForSeconds{time};
    // The callback may destroy this timer, so the reference is checked before self is touched
    // again.
    Engine::Ref<Timer> keep(self);
    self->Fire(withParams);
    if (!keep) co_return;
    self->Clear();
    if (self->onFired) self->onFired(self);
}

Engine::Routine Timer::Repeating(Timer* self, float time, float repeatRate, bool withParams) {
    co_await Engine::WaitForSeconds{time};
    for (;;) {
        self->Fire(withParams);
        // With time 2 and repeatRate 0.5 the calls come at about 2, 2.5 and 3 seconds.
        co_await Engine::WaitForSeconds{repeatRate};
    }
}

void Timer::Clear() {
    // A callback may already have cleared the timer; OneShot's own Clear then does nothing.
    if (m_isClear) return;
    StopAllCoroutines();
    Engine::Object::Destroy(this);
    m_isClear = true;
}

}  // namespace Basalt
