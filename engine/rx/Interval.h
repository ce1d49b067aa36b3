#pragma once
// A value every `seconds` of scaled game time, in the frame's after-update phase: 0, 1, 2 ...
// counted from the subscription; at most one value per frame.
#include <cstdint>
#include <memory>

#include "engine/core/Time.h"
#include "engine/rx/Observable.h"

namespace Engine::Rx {

inline Observable<int64_t> Interval(float seconds) {
    return Observable<int64_t>([seconds](const Observer<int64_t>& o) {
        auto count = std::make_shared<int64_t>(0);
        auto elapsed = std::make_shared<double>(0);
        int hook = detail::AddFrameHook([o, count, elapsed, seconds] {
            *elapsed += Time::deltaTime();
            if (*elapsed + 1e-6 < seconds) return;
            *elapsed = seconds > 0 ? *elapsed - seconds : 0;
            o.OnNext((*count)++);
        });
        return Subscription::Create([hook] { detail::RemoveFrameHook(hook); });
    });
}

}  // namespace Engine::Rx
