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

    constexpr explicit ListenerList(WalkRule rule = WalkRule::Live)
        : m_rule(rule), m_skip(rule == WalkRule::Live ? kNever - 1 : 0) {}
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    // Appends the listener (an empty callback adds nothing and returns an empty id).
    ListenerId Add(Listener listener) {
        if (!listener) return {};
        const uint64_t stamp = ++m_clock;
        const Call call{listener.m_thunk, listener.m_context, listener.m_alive, kNever};
        m_entries.push_back(Entry{std::move(listener), stamp});
        try {
            m_calls.push_back(call);
        } catch (...) {
            m_entries.pop_back();
            throw;
        }
        ++m_count;
        return ListenerId{stamp};
    }
    // Removes the earliest live registration equal to `listener`; false when there is none.
    bool Remove(const Listener& listener) {
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (Matches(i, listener)) return RemoveAt(i);
        return false;
    }
    // Removes the latest live registration equal to `listener`.
    bool RemoveLast(const Listener& listener) {
        for (size_t i = m_entries.size(); i-- > 0;)
            if (Matches(i, listener)) return RemoveAt(i);
        return false;
    }
    bool Remove(ListenerId id) {
        auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id.value,
                                   [](const Entry& e, uint64_t v) { return e.added < v; });
        if (it == m_entries.end() || it->added != id.value) return false;
        const auto i = static_cast<size_t>(it - m_entries.begin());
        if (m_calls[i].removed != kNever) return false;
        return RemoveAt(i);
    }
    void Clear() {
        if (m_depth == 0) {
            m_entries.clear();
            m_calls.clear();
            m_holes = 0;
        } else {
            const uint64_t stamp = ++m_clock;
            for (auto& c : m_calls)
                if (c.removed == kNever) {
                    c.removed = stamp;
                    ++m_holes;
                }
        }
        m_count = 0;
        ++m_removals;
    }
    bool Contains(const Listener& listener) const {
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (Matches(i, listener)) return true;
        return false;
    }

    // Registrations not removed; one whose target is gone counts until a walk comes across it.
    size_t Count() const { return m_count; }
    bool Empty() const { return m_count == 0; }
    // Walks in progress (0 when idle).
    int Depth() const { return m_depth; }
    WalkRule Rule() const { return m_rule; }

    void Invoke(Args... args) {
        // Never empty: Add refuses an empty callback.
        Run([&](const Call& c) { c.thunk(c.context, args...); });
    }
    // Calls `call(listener)` for each listener the walk reaches, so a caller can wrap each call
    // (log what it throws, say). The reference is good until the listener has been called.
    template <class F>
    void Walk(F&& call) {
        Run([&](const Call& c) { call(m_entries[static_cast<size_t>(&c - m_calls.data())].listener); });
    }

private:
    static constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();
    // What a walk reads of an entry, kept apart from the rest so that a walk touches 32 bytes
    // per listener. `removed` is kNever while registered, the stamp of the removal after it,
    // and 0 once a walk found its target gone.
    struct Call {
        typename Listener::Thunk thunk;
        const void* context;
        const ObjState* alive;
        uint64_t removed;
    };
    // The rest, at the same index: the callback itself (identity, and what keeps the callable
    // and the target's flag alive) and the stamp of its registration.
    struct Entry {
        Listener listener;
        uint64_t added;
    };
    struct Leave {
        ListenerList& list;
        ~Leave() {
            if (--list.m_depth == 0 && list.m_holes > 0) [[unlikely]]
                list.Compact();
        }
    };

    // `call(c)` calls the listener of `c`. Inlined into each raise, the walk's setup and its
    // loop are a few instructions; as a call of its own they cost as much again.
    //
    // Entries stay in the order they were added and marks are compacted away when the
    // outermost walk ends, so a walk reaches the first entries, as many as there were when it
    // began (deferred: when the outermost walk began), and a nested walk costs what the
    // outermost one does. Only the live rule reads removals (`m_skip` is then every stamp);
    // the others skip the dead alone (a target once gone stays gone, so its flag is enough).
    // What is left: a nested walk of a snapshot list after removals or deaths, which skips
    // those marked before it began, and the walk by index.
    template <class F>
    [[gnu::always_inline]] inline void Run(const F& call) {
        const int depth = m_depth;
        // By byte offset, so that re-reading where the vector is (a listener may add entries,
        // which can move it) costs a single load.
        size_t end = m_calls.size() * sizeof(Call);
        if (depth == 0) {
            if (m_rule == WalkRule::ByIndex) [[unlikely]]
                return WalkElse(call, end);
            m_outerEnd = end;
        } else if (m_rule != WalkRule::Live) {
            if (m_rule == WalkRule::Deferred)
                end = m_outerEnd;
            else if (m_holes != 0 || m_rule == WalkRule::ByIndex) [[unlikely]]
                return WalkElse(call, end);
        }
        m_depth = depth + 1;
        Leave leave{*this};
        const uint64_t skip = m_skip;
        for (size_t at = 0; at != end; at += sizeof(Call)) {
            Call& c = CallAt(at);
            if (c.removed <= skip) continue;
            if (!c.alive->alive) [[unlikely]] {
                MarkDead(c);
                continue;
            }
            call(c);
        }
    }
    template <class F>
    [[gnu::noinline]] void WalkElse(const F& call, size_t end) {
        const uint64_t start = m_clock;
        ++m_depth;
        Leave leave{*this};
        if (m_rule == WalkRule::ByIndex) {
            WalkByIndex(call);
            return;
        }
        // Snapshot: removals stamped up to now are skipped, the ones made from here on are not.
        for (size_t at = 0; at != end; at += sizeof(Call)) {
            Call& c = CallAt(at);
            if (c.removed <= start) continue;
            if (!c.alive->alive) {
                MarkDead(c);
                continue;
            }
            call(c);
        }
    }

    bool Matches(size_t i, const Listener& l) const {
        const Call& c = m_calls[i];
        return c.removed == kNever && m_entries[i].listener == l && c.alive->alive;
    }
    bool RemoveAt(size_t i) {
        --m_count;
        ++m_removals;
        if (m_depth == 0) {
            m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
            m_calls.erase(m_calls.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            m_calls[i].removed = ++m_clock;
            ++m_holes;
        }
        return true;
    }
    Call& CallAt(size_t byteOffset) {
        return *reinterpret_cast<Call*>(reinterpret_cast<char*>(m_calls.data()) + byteOffset);
    }
    [[gnu::cold]] void MarkDead(Call& c) {
        // One removed during a walk has already left the count and become a hole.
        if (c.removed == kNever) {
            --m_count;
            ++m_holes;
        }
        c.removed = 0;
    }
    template <class F>
    void WalkByIndex(const F& call) {
        // `place` counts the registered entries already passed, as an index into a plain vector
        // that shifts on removal would.
        size_t place = 0;
        size_t next = 0;  // where the entry at `place` is, while nothing was removed
        uint64_t removals = m_removals;
        for (;;) {
            if (removals != m_removals) {
                removals = m_removals;
                next = 0;
                for (size_t passed = 0; next < m_calls.size(); ++next)
                    if (m_calls[next].removed == kNever && passed++ == place) break;
            } else {
                while (next < m_calls.size() && m_calls[next].removed != kNever) ++next;
            }
            if (next >= m_calls.size()) return;
            Call& c = m_calls[next];
            ++place;
            ++next;
            if (!c.alive->alive) {
                MarkDead(c);
                --place;  // no longer counted, as if it had never been there
                continue;
            }
            call(c);
        }
    }
    [[gnu::noinline]] void Compact() {
        size_t kept = 0;
        for (size_t i = 0; i < m_calls.size(); ++i) {
            if (m_calls[i].removed != kNever) continue;
            if (kept != i) {
                m_entries[kept] = std::move(m_entries[i]);
                m_calls[kept] = m_calls[i];
            }
            ++kept;
        }
        m_entries.resize(kept);
        m_calls.resize(kept);
        m_holes = 0;
    }

    std::vector<Call> m_calls;
    std::vector<Entry> m_entries;
    WalkRule m_rule;
    uint64_t m_clock = 0;
    uint64_t m_removals = 0;
    uint64_t m_skip;        // a walk skips the entries marked up to this stamp (see Run)
    size_t m_outerEnd = 0;  // bytes of entries when the outermost walk began
    size_t m_count = 0;
    size_t m_holes = 0;
    int m_depth = 0;
};

}  // namespace Engine
