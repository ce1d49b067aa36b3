#pragma once
// The bodies of AutoRegister and RegisterComponent. Only the .cpp that compiles a type's
// registration includes this:
//   template struct Engine::AutoRegister<ChapterSetting>;
//   template struct Engine::RegisterComponent<DrawerHandler>;
// (or defines a registration object of its own: `const Engine::RegisterComponent<X> kX;`).
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

template <class T>
AutoRegister<T>::AutoRegister() {
    TypeOf<T>();
}

template <class T>
RegisterComponent<T>::RegisterComponent() {
    ComponentEntry e;
    e.type = &TypeOf<T>();
    e.add = [](GameObject* go) -> Component* { return go->AddComponent<T>(); };
    e.self = [](Component* c) -> void* { return static_cast<void*>(dynamic_cast<T*>(c)); };
    RegisterComponentEntry(typeid(T), e);
}

}  // namespace Engine
