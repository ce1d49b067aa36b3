#pragma once
// Marks the point the camera turns to when it faces an interactive point.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/Reflection.h"

namespace Tarn {

class NPLookAtPos : public Engine::MonoBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<NPLookAtPos>& t);
};

}  // namespace Tarn
