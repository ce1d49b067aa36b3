/*
 * Finds types by scanning the registry, full names before simple ones, and collects pointers to a
 * type's fields.
 */
#include "framework/Utilities/ReflectionHelper.h"

#include <string>

namespace Basalt::ReflectionHelper {

const Engine::TypeInfo* GetType(std::string_view name) {
    auto byName = [](std::string_view n) -> const Engine::TypeInfo* {
        for (const auto* t : Engine::RegisteredTypes())
            if (t->FullName() == n) return t;
        return nullptr;
    };
    if (auto t = byName(name)) return t;
    // Every dot is replaced, so "A.B.C" is looked up as "A::B::C". The simple-name scan below
    // still uses the name as given.
    if (name.find('.') != std::string_view::npos) {
        std::string cpp;
        for (char c : name) cpp += c == '.' ? std::string("::") : std::string(1, c);
        if (auto t = byName(cpp)) return t;
    }
    // When several types share a simple name, registry order decides.
    for (const auto* t : Engine::RegisteredTypes())
        if (t->Name() == name) return t;
    return nullptr;
}

std::vector<const Engine::FieldInfo*> GetAllFields(const Engine::TypeInfo* t) {
    std::vector<const Engine::FieldInfo*> fields;
    if (!t) return fields;
    for (const auto& f : t->AllFields()) fields.push_back(&f);
    return fields;
}

}  // namespace Basalt::ReflectionHelper
