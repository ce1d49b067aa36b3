#pragma once
// When a parked routine or task is due: the one rule the routine and the task schedulers share.
//   NextFrame        the first update pass of a later frame;
//   EndOfFrame       the end-of-frame pass of this frame, or of the next one when parked during
//                    an end-of-frame pass (or between frames);
//   Seconds          an update pass of a later frame once scaled game time reaches the mark;
//   SecondsRealtime  the same in unscaled time;
//   Until            an update pass of a later frame in which the predicate holds;
//   NextPass         the scheduler's next pass, whichever phase (waiters being told of an end);
//   Coroutine, None  never by time: someone else resumes it.
#include <functional>

namespace Engine {

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, SecondsRealtime, Until, Coroutine, NextPass };

struct DueTime {
    WaitKind kind = WaitKind::None;
    double at = 0;  // scaled or unscaled time, by kind
    int queuedFrame = 0;
    bool queuedAtEndOfFrame = false;
    std::function<bool()> until;

    // Parked now, in the frame and phase of the call; seconds count from now.
    static DueTime Park(WaitKind kind, double seconds, std::function<bool()> until, bool inEndOfFrame);
    // Due in this pass (`endOfFrame`: the end-of-frame pass)? A predicate's exception propagates.
    bool IsDue(bool endOfFrame) const;
};

}  // namespace Engine
