#pragma once
// The wall clock that DateTime::Now and friends read. It follows the system clock until a test
// or the front end pins it; local time is universal time plus a settable offset (zero unless
// set, so runs do not depend on the machine's time zone).
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Engine {

class Clock {
public:
    static DateTime UtcNow();
    // Pins the clock at `utcNow` (it then stands still until moved).
    static void SetUtcNow(DateTime utcNow);
    static void Advance(TimeSpan span);
    // Back to the system clock.
    static void UseSystemTime();
    static bool IsPinned();

    static TimeSpan LocalOffset();
    static void SetLocalOffset(TimeSpan offset);
};

}  // namespace Engine
