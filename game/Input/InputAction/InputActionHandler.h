#pragma once
// A typed view of one input action (float for buttons, triggers and the wheel; a 2-vector for
// sticks and the d-pad). Making one enables the action. Its phase streams hand out the value
// read when the phase is reported (during the input update); the press and release streams watch
// the per-frame flags once per frame and emit when the flag turns true, so a held button gives
// one press and one release.
#include <memory>
#include <type_traits>

#include "engine/core/Callback.h"
#include "engine/input/InputAction.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"

namespace Tarn::Inputs {

template <class T>
class InputActionHandler {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, Engine::Vector2>);

public:
    explicit InputActionHandler(Engine::InputAction* inputAction) : m_inputAction(inputAction) {
        m_inputAction->Enable();
        Started = Phase(&Engine::InputAction::started);
        Performed = Phase(&Engine::InputAction::performed);
        Cancelled = Phase(&Engine::InputAction::canceled);
    }

    T value() const {
        if constexpr (std::is_same_v<T, float>)
            return m_inputAction->ReadFloat();
        else
            return m_inputAction->ReadVector2();
    }
    bool isPressed() const { return m_inputAction->IsPressed(); }
    bool wasPressedThisFrame() const { return m_inputAction->WasPressedThisFrame(); }
    bool wasReleased() const { return m_inputAction->WasReleasedThisFrame(); }

    Engine::Rx::Observable<T> Started, Performed, Cancelled;

    Engine::Rx::Observable<Engine::Rx::Unit> OnPressedAsObservable() const {
        return Watch([](const Engine::InputAction& a) { return a.WasPressedThisFrame(); });
    }
    Engine::Rx::Observable<Engine::Rx::Unit> OnReleasedAsObservable() const {
        return Watch([](const Engine::InputAction& a) { return a.WasReleasedThisFrame(); });
    }

    Engine::InputAction* inputAction() const { return m_inputAction; }

private:
    using List = Engine::ListenerList<const Engine::InputAction&>;

    Engine::Rx::Observable<T> Phase(List Engine::InputAction::*list) const {
        Engine::InputAction* action = m_inputAction;
        return Engine::Rx::Observable<T>([action, list](const Engine::Rx::Observer<T>& o) {
            static const char kKey = 0;
            auto id = (action->*list)
                          .Add(Engine::Callback<const Engine::InputAction&>::Make(
                              &kKey, [o, action](const Engine::InputAction&) {
                                  if constexpr (std::is_same_v<T, float>)
                                      o.OnNext(action->ReadFloat());
                                  else
                                      o.OnNext(action->ReadVector2());
                              }));
            std::weak_ptr<Engine::ObjState> life = action->GetLifetime().State();
            return Engine::Rx::Subscription::Create([action, list, id, life] {
                if (auto state = life.lock(); state && state->alive) (action->*list).Remove(id);
            });
        });
    }

    template <class F>
    Engine::Rx::Observable<Engine::Rx::Unit> Watch(F flag) const {
        Engine::InputAction* action = m_inputAction;
        return Engine::Rx::Observable<Engine::Rx::Unit>(
            [action, flag](const Engine::Rx::Observer<Engine::Rx::Unit>& o) {
                auto last = std::make_shared<bool>(flag(*action));
                std::weak_ptr<Engine::ObjState> life = action->GetLifetime().State();
                return Engine::Rx::EveryUpdate().Subscribe([o, action, flag, last, life](int64_t) {
                    auto state = life.lock();
                    if (!state || !state->alive) return;
                    bool now = flag(*action);
                    if (now == *last) return;
                    *last = now;
                    if (now) o.OnNext(Engine::Rx::Unit{});
                });
            });
    }

    Engine::InputAction* m_inputAction;
};

}  // namespace Tarn::Inputs
