#pragma once
// One scheduled call, a component on the InvokeManager's object. Its triggers run on the frame
// loop in game time; Clear cancels what is pending and removes the component.
#include <any>
#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace Basalt {

using ObjectArray = std::vector<std::any>;

class Timer : public Engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;
    using ParamsCallback = std::function<void(const ObjectArray&)>;

    void Invoke(Callback callback, float time);
    void Invoke(ParamsCallback callback, float time, ObjectArray obj);
    void InvokeRepeating(Callback callback, float time, float repeatRate);
    void InvokeRepeating(ParamsCallback callback, float time, float repeatRate, ObjectArray obj);
    void Clear();
    bool IsClear() const { return m_isClear; }

    // Told when a one-shot trigger has fired and cleared the timer.
    std::function<void(Timer*)> onFired;

private:
    static Engine::Routine OneShot(Timer* self, float time, bool withParams);
    static Engine::Routine Repeating(Timer* self, float time, float repeatRate, bool withParams);
    void Fire(bool withParams);

    Callback m_callback;
    ParamsCallback m_callbackParams;
    ObjectArray m_params;
    bool m_isClear = false;
};

}  // namespace Basalt
