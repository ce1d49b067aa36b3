#pragma once
// The one listener list of the code base: every event list of a class is one of these.
//
//   Engine::ListenerList<int> onScore;                                  // WalkRule::Live
//   onScore.Add(Engine::Callback<int>::Bind<&Hud::OnScore>(this));
//   onScore.Invoke(42);
//   onScore.Remove(Engine::Callback<int>::Bind<&Hud::OnScore>(this));  // equal by target + operation
//   auto id = onScore.Add(Engine::Callback<int>::Make(&kKey, [](int) {}));
//   onScore.Remove(id);                                                 // or by the id Add returned
//
// What every list guarantees:
// - Listeners are called in registration order; one added twice is called twice. Remove takes
//   the earliest equal registration away, RemoveLast the latest; neither matches an entry whose
//   target is gone.
// - A listener whose target is gone (a destroyed engine object, an ended Lifetime) is never
//   called; its entry is dropped when the outermost walk ends.
// - Walks nest: a listener may invoke the list again, add and remove. Nothing is erased while a
//   walk runs (removed entries are marked and the list is compacted when the outermost walk
//   ends, also when a listener throws), so a running callable is never destroyed, not even by
//   its own removal. The list itself must outlive its walks.
// - A listener added during a walk is not called by that walk (WalkRule::ByIndex excepted).
// What a removal made during a walk means is the list's WalkRule, chosen when it is made.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace Engine {

enum class WalkRule {
    // Removed means not called, from that moment on. Each walk calls the listeners present when
    // it began that are still registered. (Hooks, logs, game events, most class events.)
    Live,
    // Each walk calls exactly the listeners present when it began, also those removed meanwhile;
    // a nested walk takes its own snapshot. (Class events of the bus, the update broadcaster.)
    Snapshot,
    // Every walk of a nest calls the listeners present when the outermost walk began: removed
    // ones are still called in it, added ones only after it. (Value events of the bus.)
    Deferred,
    // A walk by position that reads the count again before every call: a listener added during
    // the walk is called in it, and removing one at or before the current place shifts the rest
    // so that the next listener is skipped once. Costs a rescan after each removal.
    ByIndex,
};

// What Add returns: removes that one registration again, whatever its callback's identity.
struct ListenerId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(ListenerId, ListenerId) = default;
};

template <class... Args>
class ListenerList {
public:
    using Listener = Callback<Args...>;

    constexpr explicit ListenerList(WalkRule rule = WalkRule::Live) : m_rule(rule) {}
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    // Appends the listener (an empty callback adds nothing and returns an empty id).
    ListenerId Add(Listener listener) {
        if (!listener) return {};
        const uint64_t stamp = ++m_clock;
        m_entries.push_back(Entry{std::move(listener), stamp, kNever});
        ++m_count;
        return ListenerId{stamp};
    }
    // Removes the earliest live registration equal to `listener`; false when there is none.
    bool Remove(const Listener& listener) {
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (Matches(m_entries[i], listener)) return RemoveAt(i);
        return false;
    }
    // Removes the latest live registration equal to `listener`.
    bool RemoveLast(const Listener& listener) {
        for (size_t i = m_entries.size(); i-- > 0;)
            if (Matches(m_entries[i], listener)) return RemoveAt(i);
        return false;
    }
    bool Remove(ListenerId id) {
        auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id.value,
                                   [](const Entry& e, uint64_t v) { return e.added < v; });
        if (it == m_entries.end() || it->added != id.value || it->removed != kNever) return false;
        return RemoveAt(static_cast<size_t>(it - m_entries.begin()));
    }
    void Clear() {
        if (m_depth == 0) {
            m_entries.clear();
            m_holes = 0;
        } else {
            const uint64_t stamp = ++m_clock;
            for (auto& e : m_entries)
                if (e.removed == kNever) {
                    e.removed = stamp;
                    ++m_holes;
                }
        }
        m_count = 0;
        ++m_removals;
    }
    bool Contains(const Listener& listener) const {
        for (const auto& e : m_entries)
            if (Matches(e, listener)) return true;
        return false;
    }

    // Registrations not removed; one whose target is gone counts until a walk comes across it.
    size_t Count() const { return m_count; }
    bool Empty() const { return m_count == 0; }
    // Walks in progress (0 when idle).
    int Depth() const { return m_depth; }
    WalkRule Rule() const { return m_rule; }

    void Invoke(Args... args) {
        Walk([&](const Listener& l) { l(args...); });
    }
    // Calls `call(listener)` for each listener the walk reaches, so a caller can wrap each call
    // (log what it throws, say). The reference is good until the listener has been called.
    template <class F>
    void Walk(F&& call) {
        if (m_depth == 0 && m_rule != WalkRule::ByIndex)
            WalkOutermost(call);
        else
            WalkNested(call);
    }

private:
    // The outermost walk, the common case: every entry is reached (none is marked yet, since
    // marks are compacted away when an outermost walk ends), and only the live rule looks at
    // removals made during it.
    template <class F>
    void WalkOutermost(F& call) {
        m_outerStart = m_clock;
        m_depth = 1;
        Leave leave{*this};
        const size_t n = m_entries.size();
        const bool live = m_rule == WalkRule::Live;
        for (size_t i = 0; i < n; ++i) {
            Entry& e = m_entries[i];
            if (live && e.removed != kNever) continue;
            if (!e.listener.TargetAlive()) {
                MarkDead(e);
                continue;
            }
            call(e.listener);  // may add entries: `e` is not touched again
        }
    }
    template <class F>
    void WalkNested(F& call) {
        // Stamps advance on changes only: every entry added before this walk has a stamp up
        // to `start`, every change made during it a later one.
        const uint64_t start = m_clock;
        if (m_depth == 0) m_outerStart = start;
        ++m_depth;
        Leave leave{*this};
        if (m_rule == WalkRule::ByIndex) {
            WalkByIndex(call);
            return;
        }
        // The outermost walk of a deferred list sees what this walk sees.
        const uint64_t view = m_rule == WalkRule::Deferred && m_depth > 1 ? m_outerStart : start;
        // Entries stay in the order they were added: the walk reaches those up to `view`, and of
        // those the ones removed after `threshold` (under the live rule: the ones not removed).
        size_t n = m_entries.size();
        if (view != start)
            n = static_cast<size_t>(std::upper_bound(m_entries.begin(), m_entries.end(), view,
                                                     [](uint64_t v, const Entry& e) { return v < e.added; }) -
                                    m_entries.begin());
        const uint64_t threshold = m_rule == WalkRule::Live ? kNever - 1 : view;
        for (size_t i = 0; i < n; ++i) {
            Entry& e = m_entries[i];
            if (e.removed <= threshold) continue;
            if (!e.listener.TargetAlive()) {
                MarkDead(e);
                continue;
            }
            call(e.listener);  // may add entries: `e` is not touched again
        }
    }

    static constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();
    // `removed` is kNever while registered, the stamp of the removal after it, and 0 once a
    // walk found its target gone.
    struct Entry {
        Listener listener;
        uint64_t added;
        uint64_t removed;
    };
    struct Leave {
        ListenerList& list;
        ~Leave() {
            if (--list.m_depth == 0 && list.m_holes > 0) list.Compact();
        }
    };

    static bool Matches(const Entry& e, const Listener& l) {
        return e.removed == kNever && e.listener == l && e.listener.TargetAlive();
    }
    bool RemoveAt(size_t i) {
        --m_count;
        ++m_removals;
        if (m_depth == 0) {
            m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            m_entries[i].removed = ++m_clock;
            ++m_holes;
        }
        return true;
    }
    void MarkDead(Entry& e) {
        // One removed during a walk has already left the count and become a hole.
        if (e.removed == kNever) {
            --m_count;
            ++m_holes;
        }
        e.removed = 0;
    }
    template <class F>
    void WalkByIndex(F& call) {
        // `place` counts the registered entries already passed, as an index into a plain vector
        // that shifts on removal would.
        size_t place = 0;
        size_t next = 0;  // where the entry at `place` is, while nothing was removed
        uint64_t removals = m_removals;
        for (;;) {
            if (removals != m_removals) {
                removals = m_removals;
                next = 0;
                for (size_t passed = 0; next < m_entries.size(); ++next)
                    if (m_entries[next].removed == kNever && passed++ == place) break;
            } else {
                while (next < m_entries.size() && m_entries[next].removed != kNever) ++next;
            }
            if (next >= m_entries.size()) return;
            Entry& e = m_entries[next];
            ++place;
            ++next;
            if (!e.listener.TargetAlive()) {
                MarkDead(e);
                --place;  // no longer counted, as if it had never been there
                continue;
            }
            call(e.listener);
        }
    }
    void Compact() {
        size_t kept = 0;
        for (size_t i = 0; i < m_entries.size(); ++i) {
            Entry& e = m_entries[i];
            if (e.removed != kNever) continue;
            if (kept != i) m_entries[kept] = std::move(e);
            ++kept;
        }
        m_entries.resize(kept);
        m_holes = 0;
    }

    std::vector<Entry> m_entries;
    WalkRule m_rule;
    uint64_t m_clock = 0;
    uint64_t m_outerStart = 0;
    uint64_t m_removals = 0;
    size_t m_count = 0;
    size_t m_holes = 0;
    int m_depth = 0;
};

}  // namespace Engine
