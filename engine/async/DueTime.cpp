/*
 * Stamps a wait with the frame, phase and clock reading at parking, then tests that stamp against
 * the current pass.
 */
#include "engine/async/DueTime.h"

#include "engine/core/Time.h"

namespace Engine {

DueTime DueTime::Park(WaitKind kind, double seconds, std::function<bool()> until, bool inEndOfFrame) {
    DueTime d;
    d.kind = kind;
    d.queuedFrame = Time::frameCount();
    d.queuedAtEndOfFrame = inEndOfFrame;
    if (kind == WaitKind::Seconds) d.at = Time::timeAsDouble() + seconds;
    if (kind == WaitKind::SecondsRealtime) d.at = Time::unscaledTimeAsDouble() + seconds;
    d.until = std::move(until);
    return d;
}

bool DueTime::IsDue(bool endOfFrame) const {
    const int frame = Time::frameCount();
    // A wait parked in frame 10 passes this from frame 11 on, so a routine that parks again while
    // being resumed cannot run twice in one update.
    const bool laterUpdate = !endOfFrame && queuedFrame < frame;
    switch (kind) {
        case WaitKind::NextFrame:
            return laterUpdate;
        case WaitKind::EndOfFrame:
            return endOfFrame && !(queuedAtEndOfFrame && queuedFrame == frame);
        case WaitKind::Seconds:
            return laterUpdate && Time::timeAsDouble() >= at;
        case WaitKind::SecondsRealtime:
            return laterUpdate && Time::unscaledTimeAsDouble() >= at;
        case WaitKind::Until:
            // The frame test comes first, so the predicate is not called in the parking frame or
            // in end-of-frame passes; an empty one counts as true.
            return laterUpdate && (!until || until());
        case WaitKind::NextPass:
            return true;
        default:
            return false;
    }
}

}  // namespace Engine
