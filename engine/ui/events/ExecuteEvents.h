#pragma once
// Sends an event to the handlers on an object, or to the nearest object up the hierarchy that
// handles it. A handler that throws is logged; the others still run.
#include <exception>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Engine::ExecuteEvents {

namespace detail {
template <class H>
std::vector<Ref<Component>> Handlers(GameObject* go) {
    std::vector<Ref<Component>> out;
    if (!go || !go->IsAlive() || !go->activeInHierarchy()) return out;
    for (auto& c : go->Components()) {
        if (!c->IsAlive() || !dynamic_cast<H*>(c.get())) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        out.emplace_back(c.get());
    }
    return out;
}
}  // namespace detail

template <class H>
bool CanHandle(GameObject* go) {
    return !detail::Handlers<H>(go).empty();
}

// Calls (handler->*fn)(args...) on every handler of `go`; true when there was one.
template <class H, class... P, class... A>
bool Execute(GameObject* go, void (H::*fn)(P...), A&&... args) {
    auto handlers = detail::Handlers<H>(go);
    for (auto& ref : handlers) {
        Component* c = ref.get();
        if (!c) continue;
        try {
            (dynamic_cast<H*>(c)->*fn)(args...);
        } catch (const std::exception& e) {
            Debug::LogException(e, c);
        }
    }
    return !handlers.empty();
}

// The nearest object from `root` up that handles H, else null.
template <class H>
GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* go = root; go;
         go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr)
        if (CanHandle<H>(go)) return go;
    return nullptr;
}

// Executes on the nearest handling object from `root` up and returns it (null when none).
template <class H, class... P, class... A>
GameObject* ExecuteHierarchy(GameObject* root, void (H::*fn)(P...), A&&... args) {
    GameObject* target = GetEventHandler<H>(root);
    if (target) Execute<H>(target, fn, args...);
    return target;
}

}  // namespace Engine::ExecuteEvents
