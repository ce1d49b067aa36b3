/*
 * Supplies the current universal time, either from the system clock or from a pinned value, and
 * the local offset. All of it sits in one static ClockState, which a registered callback returns
 * to its defaults.
 */
#include "engine/time/Clock.h"

#include <chrono>

#include "engine/loop/WorldReset.h"

namespace Engine {
namespace {
struct ClockState {
    bool pinned = false;
    DateTime now;
    TimeSpan offset;
};
ClockState& C() {
    static ClockState state;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { state = ClockState(); });
    return state;
}
}  // namespace

DateTime Clock::UtcNow() {
    if (C().pinned) return C().now;
    using namespace std::chrono;
    auto since =
        duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch().AddTicks(since.count());
}

void Clock::SetUtcNow(DateTime utcNow) {
    C().pinned = true;
    C().now = DateTime::SpecifyKind(utcNow, DateTimeKind::Utc);
}

void Clock::Advance(TimeSpan span) {
    // An unpinned clock is first frozen at the present moment, so advancing it also stops it.
    if (!C().pinned) SetUtcNow(UtcNow());
    C().now = C().now.Add(span);
}

// Leaves the local offset as it was.
void Clock::UseSystemTime() {
    C().pinned = false;
}

bool Clock::IsPinned() {
    return C().pinned;
}

TimeSpan Clock::LocalOffset() {
    return C().offset;
}

void Clock::SetLocalOffset(TimeSpan offset) {
    C().offset = offset;
}

}  // namespace Engine
