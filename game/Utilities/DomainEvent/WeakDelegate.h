#pragma once
// A multicast callback list that never keeps its targets alive. An entry is live while its
// target's lifetime lasts: an engine object's until its destruction is processed, a plain
// object's while its Engine::Lifetime member lives (the forwarding object of an observable
// subscription has one and is owned by the subscription). A callback without such a lifetime
// (a free function, a lambda without a target, a plain object without a Lifetime) is dead from
// the start. Dead entries are never called and leave the list at the next read of Target.
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/events/ListenerList.h"

namespace Tarn::Utilities {

template <class TDelegate>
class WeakDelegate;

template <class... Args>
class WeakDelegate<Engine::Callback<Args...>> {
public:
    using Delegate = Engine::Callback<Args...>;

    // The live handlers of one read of Target, in combination order. It holds each target's
    // lifetime token for as long as it exists; a target destroyed meanwhile is skipped rather
    // than called after it is gone.
    class Snapshot {
    public:
        void operator()(Args... args) const {
            for (size_t i = 0; i < m_elements.size(); ++i)
                if (m_holds[i]->alive) m_elements[i](args...);
        }
        size_t Count() const { return m_elements.size(); }
        const std::vector<Delegate>& Elements() const { return m_elements; }

    private:
        friend class WeakDelegate;
        std::vector<Delegate> m_elements;
        std::vector<std::shared_ptr<Engine::ObjState>> m_holds;
    };

    WeakDelegate() = default;

    // Appends one entry per element, in order; an empty callback adds nothing. Duplicates are
    // kept: a callback combined twice is called twice.
    void Combine(const Delegate& target) {
        if (!target) return;
        // Without a lifetime there is nothing to hold weakly: the entry is gone from the start.
        m_targets.Add(target.HasLifetime() ? target : target.Expired());
    }
    void Combine(std::span<const Delegate> target) {
        for (const auto& d : target) Combine(d);
    }
    void Combine(std::initializer_list<Delegate> target) {
        Combine(std::span<const Delegate>(target.begin(), target.size()));
    }

    // For each element, removes the first live entry with the same target and operation.
    void Remove(const Delegate& target) {
        if (target) m_targets.Remove(target);
    }
    void Remove(std::span<const Delegate> target) {
        for (const auto& d : target) Remove(d);
    }
    void Remove(std::initializer_list<Delegate> target) {
        Remove(std::span<const Delegate>(target.begin(), target.size()));
    }

    // The live entries as one snapshot (nothing when none is live); dead entries are pruned.
    std::optional<Snapshot> Target() {
        Snapshot result;
        m_targets.Walk([&result](const Delegate& d) {
            result.m_elements.push_back(d);
            result.m_holds.push_back(d.Life().lock());
        });
        if (result.m_elements.empty()) return std::nullopt;
        return result;
    }

    // Calls what Target would return, without building it: the entries live when the call
    // begins, in order, each skipped if its target goes meanwhile; a handler removed during the
    // call is still called in it, one added is not. Dead entries are pruned when it ends.
    void Invoke(Args... args) { m_targets.Invoke(args...); }

    // Replaces every entry by the elements given (none: empties the list).
    void SetTarget(const Delegate& value) {
        m_targets.Clear();
        Combine(value);
    }
    void SetTarget(std::span<const Delegate> value) {
        m_targets.Clear();
        Combine(value);
    }
    void SetTarget(std::nullopt_t) { m_targets.Clear(); }

    // Entries in the list, dead ones not yet pruned included.
    size_t Count() const { return m_targets.Count(); }

private:
    Engine::ListenerList<Args...> m_targets{Engine::WalkRule::Snapshot};
};

}  // namespace Tarn::Utilities
