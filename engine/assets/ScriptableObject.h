#pragma once
// A settings asset: plain data owned by whoever loaded it (the resources folder, a content pack)
// or by the code that made a default one. Destroying it marks every handle dead.
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

class ScriptableObject : public Object {
public:
    ScriptableObject() = default;
    std::string_view GetTypeName() const override { return "ScriptableObject"; }

    // Registered with no fields of its own, so settings assets can name it as their base:
    //   static void Reflect(Engine::TypeBuilder<MySetting>& t) { t.Base<Engine::ScriptableObject>(); ... }
    static void Reflect(TypeBuilder<ScriptableObject>&);

protected:
    void OnDestroyRequested() override { MarkDead(); }
};

}  // namespace Engine
