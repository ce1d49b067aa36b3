#pragma once
// A per-frame watch of a value, bound to a component's life: the stream emits the value read
// at the subscription, then, once per frame (after-update phase), the value whenever it
// differs from the last one emitted. It completes in the first frame that finds the owner
// destroyed, and the getter is never called after that.
//
//   auto s = Rx::ObserveEveryValueChanged(this, [this] { return action->IsPressed(); })
//                .Where([](bool pressed) { return pressed; })
//                .Subscribe([this](bool) { OnPressed(); });
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/rx/Observable.h"

namespace Engine::Rx {

template <class F, class T = std::decay_t<std::invoke_result_t<F&>>>
Observable<T> ObserveEveryValueChanged(const Object* owner, F getter) {
    std::weak_ptr<ObjState> life =
        owner ? std::weak_ptr<ObjState>(owner->State()) : std::weak_ptr<ObjState>();
    return Observable<T>([life, getter](const Observer<T>& o) mutable -> Subscription {
        auto alive = [life] {
            auto s = life.lock();
            return s && s->alive;
        };
        if (!alive()) {
            o.OnCompleted();
            return Subscription();
        }
        // The watch holds the observer, so a frame copies no callbacks (no heap allocation). It
        // lets the observer go once the stream ends (after its call returns, when it ends the
        // stream from inside one), so an observer holding the subscription makes no cycle.
        struct Watch {
            T last;
            Observer<T> observer;
            bool done = false;
            bool calling = false;
            int hook = -1;
        };
        auto w = std::make_shared<Watch>(Watch{getter(), o});
        o.OnNext(w->last);
        w->hook = detail::AddFrameHook([w, alive, getter]() {
            // Locals only from here on: an observer that disposes the watch removes this hook
            // while it runs (the local share keeps the watch and its observer alive).
            auto watch = w;
            auto get = getter;
            if (watch->done) return;
            if (!alive()) {
                watch->done = true;
                detail::RemoveFrameHook(watch->hook);
                watch->calling = true;
                watch->observer.OnCompleted();
                watch->calling = false;
                watch->observer = {};
                return;
            }
            T now = get();
            if (now == watch->last) return;
            watch->last = now;
            watch->calling = true;
            watch->observer.OnNext(watch->last);
            watch->calling = false;
            if (watch->done) watch->observer = {};
        });
        return Subscription::Create([w] {
            if (w->done) return;
            w->done = true;
            detail::RemoveFrameHook(w->hook);
            if (!w->calling) w->observer = {};
        });
    });
}

}  // namespace Engine::Rx
