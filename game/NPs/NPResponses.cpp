// The click responses: shakes, material effects and the shine sweep (registered with the
// manager's components).
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTweens.h"
#include "engine/tween/Tweens.h"
#include "game/NPs/NPEffect.h"
#include "game/NPs/NPShakeTarget.h"
#include "game/NPs/NPShineEffect.h"

namespace Tarn {

namespace {
// Reads a slot's block, sets the value and writes it back, for every slot.
template <class Set>
void WriteAllSlots(Engine::Renderer* renderer, Set set) {
    const int slots = static_cast<int>(renderer->sharedMaterials().size());
    for (int i = 0; i < slots; ++i) {
        Engine::MaterialPropertyBlock block;
        // Starting from the slot's current block keeps the other properties already set on it when
        // the block is written back.
        renderer->GetPropertyBlock(block, i);
        set(block);
        renderer->SetPropertyBlock(block, i);
    }
}

// Vector properties are written with four components, so w is filled with 0.
Engine::Vector4 Extend(Engine::Vector3 v) {
    return {v.x, v.y, v.z, 0};
}
}  // namespace

void ShakeParameter::Reflect(Engine::TypeBuilder<ShakeParameter>& t) {
    t.Field("duration", &ShakeParameter::duration);
    t.Field("strength", &ShakeParameter::strength);
    t.Field("vibito", &ShakeParameter::vibito);
    t.Field("randomness", &ShakeParameter::randomness);
}

// Repairs the values in a fixed order: duration must be finite and not negative before it is used
// for the waypoint count below. Strength is taken as it is.
void ShakeParameter::OnAfterDeserialize() {
    const std::string file(Engine::ContentPack::ReadingFile());
    const std::string where = "[Content] " + (file.empty() ? std::string("a shake") : file) + ": ";
    // The finiteness test is needed beside the comparison because NaN < 0 is false and would let
    // NaN through.
    if (!std::isfinite(duration) || duration < 0) {
        Engine::Debug::LogError(Engine::Format(
            "{0}a shake's duration {1} is not a time of 0 s or more; 0 is used.", where, duration));
        duration = 0;
    }
    if (!std::isfinite(randomness)) {
        Engine::Debug::LogError(Engine::Format(
            "{0}a shake's randomness {1} is not a number of degrees; 90 is used.", where, randomness));
        randomness = 90;
    }
    // The product is taken in double, so a large vibito cannot overflow an int. The default vibito
    // 10 over 1 s makes 10 waypoints.
    const double waypoints = static_cast<double>(vibito) * duration;
    if (waypoints > Engine::ShakeTweens::kMaxWaypoints) {
        // Duration cannot be 0 here, since the product would then be 0 and within the limit. The
        // cast rounds down to stay under it: if the limit were 1000, vibito 600 over 2 s would
        // make 1200 waypoints and be lowered to 500.
        const int fits = static_cast<int>(Engine::ShakeTweens::kMaxWaypoints / duration);
        Engine::Debug::LogError(Engine::Format(
            "{0}a shake's vibito {1} over {2} s makes more than {3} waypoints; vibito {4} is used.", where,
            vibito, duration, Engine::ShakeTweens::kMaxWaypoints, fits));
        vibito = fits;
    }
}

void ShakeParameterVariable::Reflect(Engine::TypeBuilder<ShakeParameterVariable>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("Value", &ShakeParameterVariable::Value);
}

void EffectData::Reflect(Engine::TypeBuilder<EffectData>& t) {
    t.Field("Type", &EffectData::Type);
    t.Field("startValue", &EffectData::startValue);
    t.Field("endValue", &EffectData::endValue);
    t.Field("startVector", &EffectData::startVector);
    t.Field("endVector", &EffectData::endVector);
    t.Field("startColor", &EffectData::startColor);
    t.Field("endColor", &EffectData::endColor);
    t.Field("duration", &EffectData::duration);
    t.Field("curve", &EffectData::curve);
    t.Field("propertyName", &EffectData::propertyName);
}

void EffectDataVariable::Reflect(Engine::TypeBuilder<EffectDataVariable>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("Value", &EffectDataVariable::Value);
}

// Puts the start value on every material slot at once, then returns a tween that rewrites the
// property at each step. The result is empty when there is no renderer or the type has no case
// here, so callers must test it before use.
std::optional<Engine::Tween> EffectData::Play(Engine::Renderer* renderer) const {
    if (!renderer) return std::nullopt;
    const std::string name(Engine::EnumToString(propertyName));
    // The tween outlives this call, so its steps capture this reference and a copy of the name
    // instead of the raw pointer. Each step asks for the renderer again and does nothing once
    // there is none.
    Engine::Ref<Engine::Renderer> ref(renderer);
    Engine::Tween tween;
    switch (Type) {
        case EffectPropertyType::Float: {
            // Written before the tween is made, so the renderer shows the start value without
            // waiting for the first step.
            WriteAllSlots(renderer, [&](auto& b) { b.SetFloat(name, startValue); });
            tween = Engine::Tweens::Float(startValue, endValue, duration, [ref, name](float v) {
                if (Engine::Renderer* r = ref.get()) WriteAllSlots(r, [&](auto& b) { b.SetFloat(name, v); });
            });
            break;
        }
        case EffectPropertyType::Vector3: {
            WriteAllSlots(renderer, [&](auto& b) { b.SetVector(name, Extend(startVector)); });
            // Both ends are copied into the step, which therefore does not depend on this
            // EffectData staying alive or unchanged while the tween runs.
            const Engine::Vector4 from = Extend(startVector), to = Extend(endVector);
            // The tween runs a plain 0 to 1 factor and the step blends each component with it:
            // from 2 to 6 at t = 0.25 gives 2 + 4 * 0.25 = 3.
            tween = Engine::Tweens::Float(0, 1, duration, [ref, name, from, to](float t) {
                const Engine::Vector4 v(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                                        from.z + (to.z - from.z) * t, 0);
                if (Engine::Renderer* r = ref.get()) WriteAllSlots(r, [&](auto& b) { b.SetVector(name, v); });
            });
            break;
        }
        case EffectPropertyType::Color: {
            WriteAllSlots(renderer, [&](auto& b) { b.SetColor(name, startColor); });
            const Engine::Color from = startColor, to = endColor;
            tween = Engine::Tweens::Float(0, 1, duration, [ref, name, from, to](float t) {
                // Unclamped, because an easing curve may take t outside 0 to 1; at t = 1.2 the
                // colour goes a fifth of the way past the end, just as the vector case does.
                const Engine::Color c = Engine::Color::LerpUnclamped(from, to, t);
                if (Engine::Renderer* r = ref.get()) WriteAllSlots(r, [&](auto& b) { b.SetColor(name, c); });
            });
            break;
        }
        // No property is written for such a type; NPEffect::GetTween turns the empty result into
        // an exception.
        default:
            return std::nullopt;
    }
    // A curve without keys has no shape to follow, so it means linear easing.
    if (curve.length() > 0)
        tween.SetEase(curve);
    else
        tween.SetEase(Engine::Ease::Linear);
    return tween;
}

void NPShakeTarget::Reflect(Engine::TypeBuilder<NPShakeTarget>& t) {
    t.Base<NPResponseBase>();
    t.Field("m_positionShake", &NPShakeTarget::m_positionShake);
    t.Field("m_rotationShake", &NPShakeTarget::m_rotationShake);
    t.Field("m_scaleShake", &NPShakeTarget::m_scaleShake);
}

// The three parameter sets are looked up at every play, so a changed value takes effect on the
// next tap.
Engine::Tween NPShakeTarget::GetTween() {
    return GetShake(m_positionShake.Value(), m_rotationShake.Value(), m_scaleShake.Value());
}

Engine::Tween NPShakeTarget::GetShake(const ShakeParameter& position, const ShakeParameter& rotation,
                                      const ShakeParameter& scale) {
    namespace Shake = Engine::ShakeTweens;
    // Join lets the shakes start together instead of one after another: durations of 0.2, 0.5 and
    // 0.3 s give a sequence of 0.5 s, not 1 s. All three act on this component's own transform.
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence
        .Join(Shake::DOShakePosition(transform(), position.duration, position.strength, position.vibito,
                                     position.randomness, false, true))
        .Join(Shake::DOShakeRotation(transform(), rotation.duration, rotation.strength, rotation.vibito,
                                     rotation.randomness, true))
        .Join(Shake::DOShakeScale(transform(), scale.duration, scale.strength, scale.vibito, scale.randomness,
                                  true));
    return sequence;
}

void NPEffect::Reflect(Engine::TypeBuilder<NPEffect>& t) {
    t.Base<NPResponseBase>();
    t.Field("effect", &NPEffect::effect);
    t.Field("targetRenderer", &NPEffect::targetRenderer);
}

Engine::Tween NPEffect::GetTween() {
    std::optional<Engine::Tween> tween = effect.Value().Play(targetRenderer.get());
    // The throw ends up in NPResponseBase::Play, which logs this message and clears the playing
    // flag, so the next tap can try again.
    if (!tween)
        throw std::runtime_error("no tween for the effect (no renderer, or a type it cannot animate)");
    return *tween;
}

// The shine has no reflected fields of its own; the effect and its renderer come from the base.
void NPShineEffect::Reflect(Engine::TypeBuilder<NPShineEffect>& t) {
    t.Base<NPEffect>();
}

// Play calls this before GetTween, so the keyword is already on when the effect writes its start
// value. The material is shared, so other renderers using it are switched as well.
void NPShineEffect::BeforeTween() {
    if (Engine::Renderer* r = targetRenderer.get())
        if (const auto& m = r->sharedMaterial()) m->EnableKeyword(std::string(k_shineKeyword));
}

// Reached after the tween has completed. The renderer is fetched anew because it may have gone
// during the wait.
void NPShineEffect::AfterTween() {
    if (Engine::Renderer* r = targetRenderer.get())
        if (const auto& m = r->sharedMaterial()) m->DisableKeyword(std::string(k_shineKeyword));
}

}  // namespace Tarn
