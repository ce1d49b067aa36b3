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

namespace Tarn::Utilities {

template <class TDelegate>
class WeakDelegate;

template <class... Args>
class WeakDelegate<Engine::Callback<Args...>> {
public:
    using Delegate = Engine::Callback<Args...>;

    struct MethodTarget {
        std::weak_ptr<Engine::ObjState> WeakReference;  // empty when the element had no lifetime
        Delegate Method;
    };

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
        MethodTarget entry;
        if (target.HasLifetime()) entry.WeakReference = target.Life();
        entry.Method = target;
        m_targets.push_back(std::move(entry));
    }
    void Combine(std::span<const Delegate> target) {
        for (const auto& d : target) Combine(d);
    }
    void Combine(std::initializer_list<Delegate> target) {
        Combine(std::span<const Delegate>(target.begin(), target.size()));
    }

    // For each element, removes the first entry whose current target and operation equal it.
    void Remove(const Delegate& target) {
        if (!target) return;
        for (auto it = m_targets.begin(); it != m_targets.end(); ++it) {
            if (CurrentTarget(*it) == target.Target() && it->Method.Operation() == target.Operation()) {
                m_targets.erase(it);
                return;
            }
        }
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
        result.m_elements.reserve(m_targets.size());
        result.m_holds.reserve(m_targets.size());
        size_t kept = 0;
        for (size_t i = 0; i < m_targets.size(); ++i) {
            auto& entry = m_targets[i];
            std::shared_ptr<Engine::ObjState> life = entry.WeakReference.lock();
            if (!life || !life->alive) continue;  // dead: dropped by the compaction below
            result.m_elements.push_back(entry.Method);
            result.m_holds.push_back(std::move(life));
            if (kept != i) m_targets[kept] = std::move(entry);
            ++kept;
        }
        m_targets.resize(kept);
        if (result.m_elements.empty()) return std::nullopt;
        return result;
    }

    // Replaces every entry by the elements given (none: empties the list).
    void SetTarget(const Delegate& value) {
        m_targets.clear();
        Combine(value);
    }
    void SetTarget(std::span<const Delegate> value) {
        m_targets.clear();
        Combine(value);
    }
    void SetTarget(std::nullopt_t) { m_targets.clear(); }

    // Entries in the list, dead ones not yet pruned included.
    size_t Count() const { return m_targets.size(); }

private:
    static const void* CurrentTarget(const MethodTarget& entry) {
        auto life = entry.WeakReference.lock();
        return (life && life->alive) ? entry.Method.Target() : nullptr;
    }

    std::vector<MethodTarget> m_targets;
};

}  // namespace Tarn::Utilities
