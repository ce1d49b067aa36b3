#pragma once
// Types by name and every field of a type and its bases, over the reflection registry.
#include <string_view>
#include <vector>

#include "engine/reflection/Reflection.h"

namespace Basalt::ReflectionHelper {

// The registered type whose full name is `name` ("Demo::Sample", or "Demo.Sample"), else the
// first registered type whose simple name is `name`; null when none matches.
const Engine::TypeInfo* GetType(std::string_view name);

// The fields declared by `t` itself (instance and static), then those of its base types,
// nearest first; empty for a null type. Each takes an object of type `t`.
std::vector<const Engine::FieldInfo*> GetAllFields(const Engine::TypeInfo* t);

}  // namespace Basalt::ReflectionHelper
