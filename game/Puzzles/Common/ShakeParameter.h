#pragma once
// One shake of a puzzle picture: seconds, the largest offset per axis, oscillations and the
// randomness of the direction in degrees.
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Puzzles {

struct ShakeParameter {
    float duration = 1;
    Engine::Vector3 strength;
    int vibito = 10;
    float randomness = 90;

    static void Reflect(Engine::TypeBuilder<ShakeParameter>& t);
};

}  // namespace Tarn::Puzzles
