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
        // The watch holds the observer, so a frame copies no callbacks (no heap allocation); the
        // local share keeps both alive when the observer disposes the stream while it runs. It
        // lets the observer go once the stream ends (after its call returns, when it ends the
        // stream from inside one), so an observer holding the subscription makes no cycle.
        struct Watch {
            Observer<Unit> observer;
            bool done = false;
            bool calling = false;
            int hook = -1;
        };
        auto w = std::make_shared<Watch>(Watch{o});
        w->hook = detail::AddFrameHook([w, alive, owner] {
            auto watch = w;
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
            if (!owner->isActiveAndEnabled()) return;
            watch->calling = true;
            watch->observer.OnNext(Unit{});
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
