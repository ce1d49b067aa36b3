/*
 * Runs methods by name after a delay. Invoke resolves the name through reflection and queues an
 * entry in one shared list, and RunDue, hooked after Update, takes out the entries whose time has
 * come and calls them in order. Cancelling and querying work on the same list, matching by target
 * address and optionally by name.
 */
#include "engine/core/Invoker.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"
#include "engine/reflection/TypeInfo.h"

namespace Engine {

namespace {

struct Pending {
    std::weak_ptr<ObjState> life;
    const MonoBehaviour* target = nullptr;
    std::string method;
    const MethodInfo* info = nullptr;
    void* self = nullptr;  // the target as the method's declaring type
    double due = 0;
    // Breaks ties between equal due times, so calls queued first run first.
    uint64_t order = 0;
};

struct State {
    std::vector<Pending> pending;
    uint64_t nextOrder = 0;
    // Negative means no hook is registered yet; the reset restores this, so the next Invoke adds
    // one again.
    int hook = -1;
};

State& S() {
    static State s;
    // World::Reset has dropped the hook already; only the list goes.
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { s = State(); });
    return s;
}

void RunDue() {
    State& s = S();
    const double now = Time::timeAsDouble() + 1e-6;  // a delay of whole frames does not slip one
    std::vector<Pending> due;
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        if (it->due <= now) {
            // Due entries leave the shared list before any method runs, so a method may call
            // Invoke or CancelInvoke without disturbing this loop. A zero-delay call queued from
            // such a method waits for the next RunDue.
            due.push_back(std::move(*it));
            it = s.pending.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (const Pending& p : due) {
        auto life = p.life.lock();
        // Checked right before each call, because an earlier method in this batch may have
        // destroyed the target.
        if (!life || !life->alive) continue;
        // Caught per entry, so one throwing method does not stop the rest.
        try {
            p.info->Invoke(p.self);
        } catch (const std::exception& e) {
            Debug::LogException(e, p.target);
        }
    }
}

template <class Match>
void Cancel(Match match) {
    std::erase_if(S().pending, match);
}

}  // namespace

bool Invoker::Invoke(MonoBehaviour* target, std::string_view methodName, float delay) {
    if (!target || !target->IsAlive()) return false;
    const TypeInfo* type = FindType(typeid(*target));
    const MethodInfo* m = type ? type->FindMethod(methodName) : nullptr;
    if (!m || m->ArgKind() != MethodArgKind::None) {
        Debug::LogError(Format("Trying to Invoke method: {0}.{1} couldn't be called.",
                               type ? std::string(type->Name()) : std::string(typeid(*target).name()),
                               std::string(methodName)),
                        target);
        return false;
    }
    // The cast to void* yields the address of the complete object, which is what the type found by
    // typeid describes; UpcastTo then adjusts it to the declaring base, whose address can differ.
    void* self = type->UpcastTo(*m->DeclaringType(), dynamic_cast<void*>(target));
    if (!self) return false;
    State& s = S();
    // Negative delays count as zero: at time 3.0, a delay of 0.5 is due at 3.5 and a delay of -1
    // at 3.0.
    s.pending.push_back({target->State(), target, std::string(methodName), m, self,
                         Time::timeAsDouble() + std::max(0.0f, delay), s.nextOrder++});
    if (s.hook < 0) s.hook = World::Get().AddHook(FramePhase::AfterUpdate, RunDue);
    return true;
}

void Invoker::CancelInvoke(const MonoBehaviour* target, std::string_view methodName) {
    Cancel([&](const Pending& p) { return p.target == target && p.method == methodName; });
}

void Invoker::CancelInvoke(const MonoBehaviour* target) {
    Cancel([&](const Pending& p) { return p.target == target; });
}

bool Invoker::IsInvoking(const MonoBehaviour* target, std::string_view methodName) {
    auto& pending = S().pending;
    return std::any_of(pending.begin(), pending.end(), [&](const Pending& p) {
        // Entries of destroyed targets stay queued until due, so a matching address alone is not
        // enough.
        auto life = p.life.lock();
        return life && life->alive && p.target == target && p.method == methodName;
    });
}

bool Invoker::IsInvoking(const MonoBehaviour* target) {
    auto& pending = S().pending;
    return std::any_of(pending.begin(), pending.end(), [&](const Pending& p) {
        auto life = p.life.lock();
        return life && life->alive && p.target == target;
    });
}

}  // namespace Engine
