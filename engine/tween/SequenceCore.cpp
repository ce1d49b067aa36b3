/*
 * Keeps a list of timed items and plays them by moving a cursor. Edits are checked first, then
 * refresh the duration, which is the later of m_length and the last item's end. In play,
 * ApplyLoopPosition turns a loop position into a cursor time, and MoveCursor seeks the nested
 * tweens and runs the callbacks it meets on the way. Loops other than yoyo rewind the items before
 * they begin again.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace Engine::detail {

SequenceCore::SequenceCore() : TweenCore(true) {
    ease = Ease::Linear;
}

bool SequenceCore::CanEdit() const {
    if (!active) return false;
    if (everMoved || IsNested()) {
        Debug::LogWarning(
            "[Tween] A sequence that has started or sits in another sequence cannot take new items.");
        return false;
    }
    return true;
}

bool SequenceCore::Accepts(const std::shared_ptr<TweenCore>& tween) const {
    if (!tween || !tween->active) {
        Debug::LogWarning("[Tween] A killed or empty tween cannot join a sequence.");
        return false;
    }
    if (tween.get() == this || tween->IsNested() || tween->everMoved) {
        Debug::LogWarning("[Tween] A tween joins one sequence only, before it has started.");
        return false;
    }
    return true;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!CanEdit() || !Accepts(tween)) return false;
    if (at < 0) at = 0;
    tween->parent = this;
    tween->plainRunning = false;
    ++s_listChanges;
    if (tween->loops < 0) {
        Debug::LogWarning("[Tween] Infinite loops inside a sequence play once.");
        tween->loops = 1;
    }
    // The nested tween's delay becomes its place on the timeline.
    double start = at + std::max(0.0f, tween->delay);
    // Cleared once it is part of the start, or the wait would be counted twice.
    tween->delay = 0;
    tween->delayComplete = true;
    m_items.push_back(Item{tween, nullptr, start, start + tween->FullDuration()});
    // The requested time is kept, without the delay: a tween with a 0.5 s delay inserted at 2
    // starts at 2.5, yet a Join after it is placed at 2.
    m_lastStart = at;
    UpdateDuration();
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!CanEdit()) return false;
    if (at < 0) at = 0;
    m_items.push_back(Item{nullptr, std::move(callback), at, at});
    m_length = std::max(m_length, at);
    UpdateDuration();
    return true;
}

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
    if (!CanEdit() || !Accepts(tween)) return false;
    double span = std::max(0.0f, tween->delay) + tween->FullDuration();
    // Insert cuts endless loops down to one, so room is made for a single pass.
    if (tween->loops < 0) span = std::max(0.0f, tween->delay) + tween->duration;
    // Shifting comes before the insert, so that the new tween is not moved along with the others.
    Shift(span);
    return Insert(0, tween);
}

bool SequenceCore::AppendInterval(double interval) {
    if (!CanEdit()) return false;
    // Counted from duration, as the last tween may end beyond m_length: after tweens ending at 3,
    // an interval of 1 makes m_length 4, and the next Append starts there.
    m_length = duration + std::max(0.0, interval);
    UpdateDuration();
    return true;
}

bool SequenceCore::PrependInterval(double interval) {
    if (!CanEdit()) return false;
    Shift(std::max(0.0, interval));
    return true;
}

void SequenceCore::Shift(double by) {
    for (auto& item : m_items) {
        item.start += by;
        item.end += by;
    }
    m_length += by;
    m_lastStart += by;
    UpdateDuration();
}

void SequenceCore::UpdateDuration() {
    double end = m_length;
    for (auto& item : m_items) end = std::max(end, item.end);
    duration = static_cast<float>(end);
}

// Only the ends are refreshed. A 1 s tween set to two loops after it was added now ends a second
// later, while the items behind it keep their starts and overlap it.
void SequenceCore::Startup() {
    // Nested settings may have changed since they were added.
    for (auto& item : m_items)
        if (item.tween) item.end = item.start + item.tween->FullDuration();
    UpdateDuration();
}

bool SequenceCore::TreeTargetsAlive() const {
    if (!TargetAlive()) return false;
    for (auto& item : m_items)
        if (item.tween && !item.tween->TreeTargetsAlive()) return false;
    return true;
}

void SequenceCore::ApplyLoopPosition(int loopIndex, double loopPosition, bool callbacks) {
    double to = duration > 0 ? static_cast<double>(Progress(loopIndex, loopPosition)) * duration : 0.0;
    MoveCursor(to, callbacks);
}

void SequenceCore::MoveCursor(double to, bool callbacks) {
    double from = m_cursor;
    bool fresh = m_freshLoop;
    // The new position is stored before any item runs, so a callback that moves the sequence again
    // sets out from it. The loops below test active before each item, so they stop when a callback
    // kills the sequence.
    m_cursor = to;
    m_freshLoop = false;
    size_t n = m_items.size();
    if (to >= from) {
        for (size_t i = 0; i < n && active; ++i) {
            Item& item = m_items[i];
            // An item ending exactly at the old cursor has had its turn, except in a fresh loop. A
            // callback at 2 runs on the step from 1.9 to 2.0 and not on the one from 2.0 to 2.1; a
            // callback at 0 still runs on the first step.
            bool notPassed = fresh ? from <= item.end : from < item.end;
            if (to < item.start || !notPassed) continue;
            if (item.tween) {
                // The cap brings a tween that was jumped over to its exact end: for an item from 1
                // to 2, a step from 0.5 to 5 seeks to local time 1.
                item.tween->Seek(std::min(to, item.end) - item.start, callbacks);
            } else if (callbacks) {
                Invoke(item.callback);
            }
        }
    } else {
        for (size_t i = n; i-- > 0 && active;) {
            Item& item = m_items[i];
            if (to > item.end || from <= item.start) continue;
            if (item.tween) {
                // A tween that never started has changed nothing that needs undoing. Nested tweens
                // run backwards without callbacks, while the sequence's own callbacks still run.
                if (item.tween->startupDone) item.tween->Seek(std::max(to, item.start) - item.start, false);
            } else if (callbacks) {
                Invoke(item.callback);
            }
        }
    }
}

// Goes from last to first, so that of two tweens on one property the earlier is reset last and its
// start value remains.
void SequenceCore::RewindItems() {
    for (size_t i = m_items.size(); i-- > 0;)
        if (m_items[i].tween) m_items[i].tween->ResetToStart();
    m_cursor = 0;
    m_freshLoop = true;
}

void SequenceCore::BeginLoop(int /*loopIndex*/) {
    if (loopType == LoopType::Yoyo) return;  // the cursor turns round where it is
    RewindItems();
}

void SequenceCore::ResetToStart() {
    ResetPositionState();
    RewindItems();
}

void SequenceCore::KillNested() {
    for (auto& item : m_items)
        if (item.tween) item.tween->KillNow();
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (auto& item : m_items) {
        if (item.tween) item.tween->Release();
        // Frees whatever the callback captured, which may be a handle to this very sequence that
        // would keep it alive.
        item.callback = nullptr;
    }
}

}  // namespace Engine::detail
