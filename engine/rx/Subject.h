#pragma once
// A hot stream that the owner pushes values into. Each notification goes to the subscribers of
// that moment (a subscriber added or removed by a handler takes effect from the next one);
// pushing a value allocates nothing. After completion or an error, new subscribers receive that
// end at once.
#include <exception>
#include <memory>

#include "engine/events/ListenerList.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"

namespace Engine::Rx {

template <class T>
class Subject {
public:
    Subject() : m_state(std::make_shared<State>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) const {
        auto state = m_state;  // a subscriber may drop the subject meanwhile
        if (state->stopped) return;
        state->observers.Invoke(Signal{&value, nullptr});
    }
    void OnError(std::exception_ptr error) const {
        auto state = m_state;
        if (state->stopped) return;
        state->stopped = true;
        state->error = error;
        state->observers.Invoke(Signal{nullptr, &error});
        state->observers.Clear();
    }
    void OnCompleted() const {
        auto state = m_state;
        if (state->stopped) return;
        state->stopped = true;
        state->observers.Invoke(Signal{nullptr, nullptr});
        state->observers.Clear();
    }

    bool HasObservers() const { return !m_state->observers.Empty(); }

    Observable<T> AsObservable() const {
        std::shared_ptr<State> state = m_state;
        return Observable<T>([state](const Observer<T>& o) {
            if (state->stopped) {
                if (state->error)
                    o.OnError(state->error);
                else
                    o.OnCompleted();
                return Subscription();
            }
            static const char kObserverKey = 0;
            ListenerId id =
                state->observers.Add(Callback<const Signal&>::Make(&kObserverKey, [o](const Signal& s) {
                    if (s.value)
                        o.OnNext(*s.value);
                    else if (s.error)
                        o.OnError(*s.error);
                    else
                        o.OnCompleted();
                }));
            std::weak_ptr<State> weak = state;
            return Subscription::Create([weak, id] {
                if (auto s = weak.lock()) s->observers.Remove(id);
            });
        });
    }
    template <class... A>
    Subscription Subscribe(A&&... args) const {
        return AsObservable().Subscribe(std::forward<A>(args)...);
    }

private:
    // One notification: a value, an error, or (neither) the completion.
    struct Signal {
        const T* value;
        const std::exception_ptr* error;
    };
    struct State {
        // The subscribers of the moment a notification starts (the snapshot rule); each is
        // removed by the id its subscription keeps.
        ListenerList<const Signal&> observers{WalkRule::Snapshot};
        bool stopped = false;
        std::exception_ptr error;
    };
    std::shared_ptr<State> m_state;
};

}  // namespace Engine::Rx
