#pragma once
// A stored copy of a 3-vector with plain fields.
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflection.h"

namespace Basalt {

class SerializableVector3 {
public:
    float x = 0;
    float y = 0;
    float z = 0;

    SerializableVector3() = default;
    SerializableVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    SerializableVector3(const Engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    operator Engine::Vector3() const { return {x, y, z}; }
    bool operator==(const SerializableVector3&) const = default;

    static void Reflect(Engine::TypeBuilder<SerializableVector3>& t);
};

}  // namespace Basalt
