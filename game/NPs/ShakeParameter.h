#pragma once
// One shake of a click response: seconds, the largest offset per axis, oscillations and the
// randomness of the direction in degrees.
#include "engine/assets/VariableAsset.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn {

struct ShakeParameter {
    float duration = 1;
    Engine::Vector3 strength;
    int vibito = 10;
    float randomness = 90;

    static void Reflect(Engine::TypeBuilder<ShakeParameter>& t);
    // Content that cannot be played is logged with its file and field and brought within
    // bounds: a duration that is not a finite number of seconds of 0 or more plays none, and a
    // vibrato that would make more than ShakeTweens::kMaxWaypoints offsets is lowered to fit.
    void OnAfterDeserialize();
};

class ShakeParameterVariable : public Engine::VariableAsset<ShakeParameter> {
public:
    std::string_view GetTypeName() const override { return "ShakeParameterVariable"; }
    static void Reflect(Engine::TypeBuilder<ShakeParameterVariable>& t);
};

using ShakeParameterReference = Engine::VariableReference<ShakeParameter, ShakeParameterVariable>;

}  // namespace Tarn
