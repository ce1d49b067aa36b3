#pragma once
// A hot stream that the owner pushes values into. Each notification goes to the subscribers of
// that moment (a subscriber added or removed by a handler takes effect from the next one);
// pushing a value allocates nothing. After completion or an error, new subscribers receive that
// end at once.
#include <exception>
#include <memory>
#include <vector>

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
        if (m_state->stopped) return;
        auto list = m_state->observers;  // the subscribers of this moment
        for (const auto& e : *list) e.observer.OnNext(value);
    }
    void OnError(std::exception_ptr error) const {
        if (m_state->stopped) return;
        m_state->stopped = true;
        m_state->error = error;
        auto list = std::exchange(m_state->observers, Empty());
        for (const auto& e : *list) e.observer.OnError(error);
    }
    void OnCompleted() const {
        if (m_state->stopped) return;
        m_state->stopped = true;
        auto list = std::exchange(m_state->observers, Empty());
        for (const auto& e : *list) e.observer.OnCompleted();
    }

    bool HasObservers() const { return !m_state->observers->empty(); }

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
            int id = state->nextId++;
            auto next = std::make_shared<std::vector<Entry>>(*state->observers);
            next->push_back(Entry{id, o});
            state->observers = std::move(next);
            std::weak_ptr<State> weak = state;
            return Subscription::Create([weak, id] {
                auto s = weak.lock();
                if (!s) return;
                auto next = std::make_shared<std::vector<Entry>>();
                for (const auto& e : *s->observers)
                    if (e.id != id) next->push_back(e);
                s->observers = std::move(next);
            });
        });
    }
    template <class... A>
    Subscription Subscribe(A&&... args) const {
        return AsObservable().Subscribe(std::forward<A>(args)...);
    }

private:
    struct Entry {
        int id;
        Observer<T> observer;
    };
    using List = std::shared_ptr<const std::vector<Entry>>;
    static List Empty() { return std::make_shared<const std::vector<Entry>>(); }
    struct State {
        List observers = Empty();
        int nextId = 1;
        bool stopped = false;
        std::exception_ptr error;
    };
    std::shared_ptr<State> m_state;
};

}  // namespace Engine::Rx
