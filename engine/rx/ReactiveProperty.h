/*
 * Keeps a value and a subject in one shared state. A setter stores the value before pushing it
 * through the subject; subscribing hands over the stored value, then joins the subject for later
 * changes.
 */
#pragma once
// A value that notifies its changes. A subscriber receives the current value at once, then
// every change; setting an equal value notifies nobody.
#include <memory>
#include <utility>

#include "engine/rx/Subject.h"

namespace Engine::Rx {

template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() : m_state(std::make_shared<State>()) {}
    explicit ReactiveProperty(T initial) : ReactiveProperty() { m_state->value = std::move(initial); }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return m_state->value; }
    void SetValue(T value) {
        // T needs operator==. Setting 3 over 3 stops here, while a floating-point NaN never equals
        // itself and so notifies each time.
        if (m_state->value == value) return;
        SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) {
        m_state->value = std::move(value);
        m_state->changed.OnNext(m_state->value);
    }

    Observable<T> AsObservable() const {
        // The stream holds the state rather than the property, so it can still be subscribed after
        // the property is destroyed.
        std::shared_ptr<State> state = m_state;
        return Observable<T>([state](const Observer<T>& o) {
            o.OnNext(state->value);
            return state->changed.AsObservable().Subscribe(o);
        });
    }
    template <class... A>
    Subscription Subscribe(A&&... args) const {
        return AsObservable().Subscribe(std::forward<A>(args)...);
    }

private:
    struct State {
        T value{};
        Subject<T> changed;
    };
    std::shared_ptr<State> m_state;
};

}  // namespace Engine::Rx
