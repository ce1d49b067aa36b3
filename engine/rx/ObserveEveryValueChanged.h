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
        struct Watch {
            T last;
            bool done = false;
            int hook = -1;
        };
        auto w = std::make_shared<Watch>(Watch{getter()});
        o.OnNext(w->last);
        // The hook owns the observer and the getter. A hook removed while it runs (an observer
        // that disposes the watch) lives until the world's walk of its hooks is over, so it
        // reads its own captures without copying them each frame.
        w->hook = detail::AddFrameHook([w, o, alive, getter]() mutable {
            if (w->done) return;
            if (!alive()) {
                w->done = true;
                detail::RemoveFrameHook(w->hook);
                o.OnCompleted();
                return;
            }
            T now = getter();
            if (now == w->last) return;
            w->last = now;
            o.OnNext(w->last);
        });
        return Subscription::Create([w] {
            if (w->done) return;
            w->done = true;
            detail::RemoveFrameHook(w->hook);
        });
    });
}

}  // namespace Engine::Rx
