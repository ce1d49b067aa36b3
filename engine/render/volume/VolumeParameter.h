#pragma once
// One value of a post-processing effect: the value and whether this volume overrides it. A
// camera's stack takes, for each parameter, the value of the highest-priority volume that
// overrides it, else the effect's default. Content writes {"overrideState": true, "value": 0.5}.
#include <algorithm>
#include <type_traits>

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

class VolumeParameterBase {
public:
    virtual ~VolumeParameterBase() = default;
    bool overrideState = false;
    // Takes the other parameter's value (of the same parameter of the same effect type).
    virtual void SetValueFrom(const VolumeParameterBase& other) = 0;
};

template <class T>
class VolumeParameter : public VolumeParameterBase {
public:
    VolumeParameter() = default;
    explicit VolumeParameter(T value, bool overrideState = false) : m_value(value) {
        this->overrideState = overrideState;
    }
    VolumeParameter(const VolumeParameter&) = default;
    VolumeParameter& operator=(const VolumeParameter&) = default;

    const T& value() const { return m_value; }
    void SetValue(T value) { m_value = Sanitize(value); }
    // Writes the value and marks it overridden, so this volume's value wins over lower ones.
    void Override(T value) {
        overrideState = true;
        SetValue(value);
    }
    void SetValueFrom(const VolumeParameterBase& other) override {
        SetValue(static_cast<const VolumeParameter<T>&>(other).m_value);
    }
    // Values read from content keep the parameter's limits.
    void OnAfterDeserialize() { m_value = Sanitize(m_value); }

    static void Reflect(TypeBuilder<VolumeParameter<T>>& t) {
        t.Field("overrideState", &VolumeParameter<T>::overrideState);
        t.Field("value", &VolumeParameter<T>::m_value);
    }

protected:
    virtual T Sanitize(T value) const { return value; }
    T m_value{};
};

class FloatParameter : public VolumeParameter<float> {
public:
    using VolumeParameter<float>::VolumeParameter;
    static void Reflect(TypeBuilder<FloatParameter>& t) { t.Base<VolumeParameter<float>>(); }
};

class IntParameter : public VolumeParameter<int> {
public:
    using VolumeParameter<int>::VolumeParameter;
    static void Reflect(TypeBuilder<IntParameter>& t) { t.Base<VolumeParameter<int>>(); }
};

class BoolParameter : public VolumeParameter<bool> {
public:
    using VolumeParameter<bool>::VolumeParameter;
    static void Reflect(TypeBuilder<BoolParameter>& t) { t.Base<VolumeParameter<bool>>(); }
};

class Vector2Parameter : public VolumeParameter<Vector2> {
public:
    using VolumeParameter<Vector2>::VolumeParameter;
    static void Reflect(TypeBuilder<Vector2Parameter>& t) { t.Base<VolumeParameter<Vector2>>(); }
};

// A float kept inside [min, max].
class ClampedFloatParameter : public VolumeParameter<float> {
public:
    ClampedFloatParameter(float value, float min, float max, bool overrideState = false)
        : VolumeParameter<float>(std::clamp(value, min, max), overrideState), min(min), max(max) {}
    float min, max;
    static void Reflect(TypeBuilder<ClampedFloatParameter>& t) { t.Base<VolumeParameter<float>>(); }

protected:
    float Sanitize(float value) const override { return std::clamp(value, min, max); }
};

// A float kept at or above min.
class MinFloatParameter : public VolumeParameter<float> {
public:
    MinFloatParameter(float value, float min, bool overrideState = false)
        : VolumeParameter<float>(std::max(value, min), overrideState), min(min) {}
    float min;
    static void Reflect(TypeBuilder<MinFloatParameter>& t) { t.Base<VolumeParameter<float>>(); }

protected:
    float Sanitize(float value) const override { return std::max(value, min); }
};

// An int kept inside [min, max].
class ClampedIntParameter : public VolumeParameter<int> {
public:
    ClampedIntParameter(int value, int min, int max, bool overrideState = false)
        : VolumeParameter<int>(std::clamp(value, min, max), overrideState), min(min), max(max) {}
    int min, max;
    static void Reflect(TypeBuilder<ClampedIntParameter>& t) { t.Base<VolumeParameter<int>>(); }

protected:
    int Sanitize(int value) const override { return std::clamp(value, min, max); }
};

}  // namespace Engine
