/*
 * Runs delayed calls on Timer components added to the manager's own game object, each filed in a
 * map under its owner's lifetime. Scheduling makes and files a timer, then starts it with the
 * callback wrapped in a liveness check. Entries leave the map when a one-shot has fired or when
 * the owner's calls are cancelled.
 */
#include "framework/Utilities/InvokeManager.h"

#include <algorithm>

namespace Basalt {

namespace {
// The owner's call, made only while the owner lives.
Timer::Callback WhileAlive(const InvokeOwner& owner, Timer::Callback callback) {
    // The copied owner holds only a weak pointer, so a pending call does not keep the owner alive.
    // The check runs when the timer fires, not when the call is scheduled.
    return [owner, callback = std::move(callback)] {
        if (owner.IsAlive()) callback();
    };
}
Timer::ParamsCallback WhileAlive(const InvokeOwner& owner, Timer::ParamsCallback callback) {
    return [owner, callback = std::move(callback)](const ObjectArray& parms) {
        if (owner.IsAlive()) callback(parms);
    };
}
}  // namespace

void Invoker::Clear() {
    for (auto& t : Timers)
        if (Timer* timer = t.get()) timer->Clear();
    Timers.clear();
}

Timer* InvokeManager::NewTimer(const InvokeOwner& obj) {
    Timer* timer = gameObject()->AddComponent<Timer>();
    AddInvoker(obj, timer);
    // A fired one-shot leaves its owner's list, so owners that are never cancelled do not pile
    // up dead timers.
    timer->onFired = [this, key = obj.Life()](Timer* fired) {
        // CancelInvoke and Clear take the entry out of the map before they clear its timers, so
        // there may be none left here.
        auto it = m_invokers.find(key);
        if (it == m_invokers.end()) return;
        std::erase_if(it->second.Timers, [fired](const Engine::Ref<Timer>& t) { return t.Raw() == fired; });
        // Dropping the empty entry makes HasInvoker false again once the owner's last timer is
        // done.
        if (it->second.Timers.empty()) m_invokers.erase(it);
    };
    return timer;
}

void InvokeManager::Invoke(InvokeOwner obj, Timer::Callback callback, float time) {
    NewTimer(obj)->Invoke(WhileAlive(obj, std::move(callback)), time);
}
void InvokeManager::Invoke(InvokeOwner obj, Timer::ParamsCallback callback, float time, ObjectArray parms) {
    NewTimer(obj)->Invoke(WhileAlive(obj, std::move(callback)), time, std::move(parms));
}
void InvokeManager::InvokeRepeating(InvokeOwner obj, Timer::Callback callback, float time, float repeatRate) {
    NewTimer(obj)->InvokeRepeating(WhileAlive(obj, std::move(callback)), time, repeatRate);
}
void InvokeManager::InvokeRepeating(InvokeOwner obj, Timer::ParamsCallback callback, float time,
                                    float repeatRate, ObjectArray parms) {
    NewTimer(obj)->InvokeRepeating(WhileAlive(obj, std::move(callback)), time, repeatRate, std::move(parms));
}

void InvokeManager::Cancel(const InvokeOwner& obj) {
    // I() gives null once the manager has been destroyed, so a late cancel during teardown does
    // nothing.
    if (InvokeManager* m = I()) m->CancelInvoke(obj);
}

void InvokeManager::CancelInvoke(const InvokeOwner& obj) {
    auto it = m_invokers.find(obj.Life());
    if (it == m_invokers.end()) return;
    // The entry is moved out and erased before its timers are cleared, so anything that reaches
    // the map meanwhile finds no half-cleared list.
    Invoker invoker = std::move(it->second);
    m_invokers.erase(it);
    invoker.Clear();
}

void InvokeManager::Clear() {
    auto invokers = std::move(m_invokers);
    m_invokers.clear();
    for (auto& [owner, invoker] : invokers) invoker.Clear();
}

void InvokeManager::RemoveGameObject(const ObjectArray& objects) {
    // The pointer form of any_cast gives null for another type instead of throwing, so such
    // elements are skipped.
    for (const auto& o : objects)
        if (auto* go = std::any_cast<Engine::GameObject*>(&o)) Engine::Object::Destroy(*go);
}

void InvokeManager::AddInvoker(const InvokeOwner& obj, Timer* timer) {
    m_invokers[obj.Life()].Add(timer);
}

size_t InvokeManager::TimerCount(const InvokeOwner& obj) const {
    auto it = m_invokers.find(obj.Life());
    return it == m_invokers.end() ? 0 : it->second.Timers.size();
}

}  // namespace Basalt
