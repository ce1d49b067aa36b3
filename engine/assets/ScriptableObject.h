#pragma once
// A settings asset: plain data owned by whoever loaded it (the resources folder, a content pack)
// or by the code that made a default one. Destroying it marks every handle dead.
#include "engine/core/Object.h"

namespace Engine {

class ScriptableObject : public Object {
public:
    ScriptableObject() = default;
    std::string_view GetTypeName() const override { return "ScriptableObject"; }

protected:
    void OnDestroyRequested() override { MarkDead(); }
};

}  // namespace Engine
