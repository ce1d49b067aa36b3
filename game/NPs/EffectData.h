#pragma once
// A material property animated on every material slot of a renderer through property blocks,
// so the shared materials stay as they are.
#include <optional>

#include "engine/animation/AnimationCurve.h"
#include "engine/assets/VariableAsset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/NPs/EffectPropertyType.h"

namespace Engine {
class Renderer;
}

namespace Tarn {

struct EffectData {
    EffectPropertyType Type = EffectPropertyType::Float;
    float startValue = 0;
    float endValue = 0;
    Engine::Vector3 startVector;
    Engine::Vector3 endVector;
    Engine::Color startColor{0, 0, 0, 0};
    Engine::Color endColor{0, 0, 0, 0};
    float duration = 1;
    // The tween's ease; linear when it has no keys.
    Engine::AnimationCurve curve;
    EffectPropertyName propertyName = EffectPropertyName::_Movement;

    // Writes the start value to every slot and tweens to the end value; none for another type.
    std::optional<Engine::Tween> Play(Engine::Renderer* renderer) const;

    static void Reflect(Engine::TypeBuilder<EffectData>& t);
};

class EffectDataVariable : public Engine::VariableAsset<EffectData> {
public:
    std::string_view GetTypeName() const override { return "EffectDataVariable"; }
    static void Reflect(Engine::TypeBuilder<EffectDataVariable>& t);
};

using EffectDataReference = Engine::VariableReference<EffectData, EffectDataVariable>;

}  // namespace Tarn
