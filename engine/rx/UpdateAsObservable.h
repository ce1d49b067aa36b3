#pragma once
// A component's per-frame update stream: one unit per frame (after-update phase) while the
// component is active and enabled; it completes in the first frame that finds it destroyed.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"

namespace Engine::Rx {

inline Observable<Unit> UpdateAsObservable(const MonoBehaviour* owner) {
    std::weak_ptr<ObjState> life =
        owner ? std::weak_ptr<ObjState>(owner->State()) : std::weak_ptr<ObjState>();
    return Observable<Unit>([life, owner](const Observer<Unit>& o) -> Subscription {
        auto alive = [life] {
            auto s = life.lock();
            return s && s->alive;
        };
        if (!alive()) {
            o.OnCompleted();
            return Subscription();
        }
        struct Watch {
            bool done = false;
            int hook = -1;
        };
        auto w = std::make_shared<Watch>();
        // The hook owns the observer. A hook removed while it runs (an observer that disposes
        // the stream) lives until the world's walk of its hooks is over, so it reads its own
        // captures without copying them each frame.
        w->hook = detail::AddFrameHook([w, o, alive, owner] {
            if (w->done) return;
            if (!alive()) {
                w->done = true;
                detail::RemoveFrameHook(w->hook);
                o.OnCompleted();
                return;
            }
            if (owner->isActiveAndEnabled()) o.OnNext(Unit{});
        });
        return Subscription::Create([w] {
            if (w->done) return;
            w->done = true;
            detail::RemoveFrameHook(w->hook);
        });
    });
}

}  // namespace Engine::Rx
