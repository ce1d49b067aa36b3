#pragma once
// Component types that content may name. A component type that templates and scene files use
// registers once beside its declaration:
//
//   inline const Engine::RegisterComponent<DrawerHandler> kDrawerHandlerComponent;
//
// (its fields come from its Reflect function, as for any registered type).
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

struct ComponentEntry {
    const TypeInfo* type = nullptr;
    // Adds the component (inside a build scope its Awake waits for the scope's end).
    Component* (*add)(GameObject*) = nullptr;
    // The component as a pointer to its registered type, for the type's field accessors.
    void* (*self)(Component*) = nullptr;
};

void RegisterComponentEntry(const std::type_info& cppType, ComponentEntry entry);
const ComponentEntry* FindComponentEntry(const TypeInfo& type);
const ComponentEntry* FindComponentEntry(const std::type_info& cppType);
// By full or simple type name.
const ComponentEntry* FindComponentEntry(std::string_view name);

// Declared only; compiled once per type like AutoRegister (engine/reflection/Registration.h).
template <class T>
struct RegisterComponent {
    RegisterComponent();
};

}  // namespace Engine
