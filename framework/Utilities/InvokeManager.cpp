#include "framework/Utilities/InvokeManager.h"

#include <algorithm>

namespace Basalt {

void Invoker::Clear() {
    for (auto& t : Timers)
        if (Timer* timer = t.get()) timer->Clear();
    Timers.clear();
}

Timer* InvokeManager::NewTimer(const void* obj) {
    Timer* timer = gameObject()->AddComponent<Timer>();
    // A fired one-shot leaves its owner's list, so owners that are never cancelled do not pile
    // up dead timers.
    timer->onFired = [this, obj](Timer* fired) {
        auto it = m_invokers.find(obj);
        if (it == m_invokers.end()) return;
        std::erase_if(it->second.Timers, [fired](const Engine::Ref<Timer>& t) { return t.Raw() == fired; });
        if (it->second.Timers.empty()) m_invokers.erase(it);
    };
    return timer;
}

void InvokeManager::Invoke(const void* obj, Timer::Callback callback, float time) {
    Timer* timer = NewTimer(obj);
    AddInvoker(obj, timer);
    timer->Invoke(std::move(callback), time);
}
void InvokeManager::Invoke(const void* obj, Timer::ParamsCallback callback, float time, ObjectArray parms) {
    Timer* timer = NewTimer(obj);
    AddInvoker(obj, timer);
    timer->Invoke(std::move(callback), time, std::move(parms));
}
void InvokeManager::InvokeRepeating(const void* obj, Timer::Callback callback, float time, float repeatRate) {
    Timer* timer = NewTimer(obj);
    AddInvoker(obj, timer);
    timer->InvokeRepeating(std::move(callback), time, repeatRate);
}
void InvokeManager::InvokeRepeating(const void* obj, Timer::ParamsCallback callback, float time,
                                    float repeatRate, ObjectArray parms) {
    Timer* timer = NewTimer(obj);
    AddInvoker(obj, timer);
    timer->InvokeRepeating(std::move(callback), time, repeatRate, std::move(parms));
}

void InvokeManager::Cancel(const void* obj) {
    if (InvokeManager* m = I()) m->CancelInvoke(obj);
}

void InvokeManager::CancelInvoke(const void* obj) {
    auto it = m_invokers.find(obj);
    if (it == m_invokers.end()) return;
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
    for (const auto& o : objects)
        if (auto* go = std::any_cast<Engine::GameObject*>(&o)) Engine::Object::Destroy(*go);
}

void InvokeManager::AddInvoker(const void* obj, Timer* timer) {
    m_invokers[obj].Add(timer);
}

size_t InvokeManager::TimerCount(const void* obj) const {
    auto it = m_invokers.find(obj);
    return it == m_invokers.end() ? 0 : it->second.Timers.size();
}

}  // namespace Basalt
