#pragma once
// A tween of one value reached through a getter and a setter, so any property can be tweened.
// Supported values: float, Vector2, Vector3, Vector4, Color (component-wise) and Quaternion
// (spherical, the short way).
#include <cmath>
#include <functional>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/TweenCore.h"

namespace Engine::detail {

template <class T>
class ValueTween : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float seconds)
        : m_setter(std::move(setter)), m_getter(std::move(getter)), m_end(endValue) {
        duration = seconds > 0 ? seconds : 0;
        m_isFloatValue = std::is_same_v<T, float>;
    }

    // The tween runs from the end value (relative: current + end) to the current value, which is
    // shown at once.
    bool SetFrom(bool isRelative) {
        if (!CanSetFrom()) return false;
        T current = m_getter();
        m_start = isRelative ? Offset(current, m_end) : m_end;
        m_end = current;
        FinishFrom(true);
        return true;
    }
    // The tween runs from `from` (relative: current + from) to its end value.
    bool SetFromValue(T from, bool setImmediately, bool isRelative) {
        if (!CanSetFrom()) return false;
        T current = m_getter();
        m_start = isRelative ? Offset(current, from) : from;
        if (relative) m_end = Offset(current, m_end);
        FinishFrom(setImmediately);
        return true;
    }

    void Release() override {
        TweenCore::Release();
        m_getter = nullptr;
        m_setter = nullptr;
    }

protected:
    void Startup() override {
        m_start = m_getter();
        if (relative) m_end = Offset(m_start, m_end);
        MakeChange();
    }

    void ApplyLoopPosition(int loopIndex, double loopPosition, bool /*callbacks*/) override {
        Show(loopIndex, loopPosition);
    }

    bool StepRunning(float dt) override {
        return StepInLoop(dt, [this](int loopIndex, float t) { ShowEased(loopIndex, ProgressAt(loopIndex, t)); });
    }

public:
    // Public for the manager, which calls it directly for a float (see IsFloatValue).
    void ShowPlain(const PlainStep& step) final {
        position = step.position;
        m_setter(ValueAt(0, step.eased));
        if (!active) return;
        fullPosition = step.fullPosition;
        onUpdate.Call();
    }

protected:
    bool CanRunPlainly() override { return RunsPlainly(); }

    void Show(int loopIndex, double loopPosition) { ShowEased(loopIndex, Progress(loopIndex, loopPosition)); }
    void ShowEased(int loopIndex, float e) {
        int k = loopType == LoopType::Incremental ? loopIndex : 0;
        m_setter(ValueAt(k, e));
    }

    void SeekBackward(double newFullPosition) override {
        // A value needs no replay: place it directly.
        complete = false;
        int n = EffectiveLoops();
        int index = duration > 0 ? static_cast<int>(newFullPosition / duration) : 0;
        if (n >= 0 && index > n - 1) index = n - 1;
        completedLoops = index;
        fullPosition = newFullPosition;
        position = newFullPosition - static_cast<double>(duration) * index;
        ApplyLoopPosition(index, position, false);
    }

    // Turns the end into the change from the start (hook for Euler rotations).
    virtual void MakeChange() {
        if constexpr (std::is_same_v<T, Quaternion>) {
            m_change = Quaternion::Normalize(Quaternion::Inverse(m_start) * m_end);
        } else {
            m_change = m_end - m_start;
        }
    }

    T ValueAt(int loopOffset, float e) const {
        if constexpr (std::is_same_v<T, Quaternion>) {
            Quaternion base = m_start;
            if (loopOffset > 0) {
                float angle;
                Vector3 axis;
                m_change.ToAngleAxis(angle, axis);
                base = m_start * Quaternion::AngleAxis(angle * loopOffset, axis);
            }
            return Quaternion::SlerpUnclamped(base, base * m_change, e);
        } else {
            return m_start + m_change * (static_cast<float>(loopOffset) + e);
        }
    }

    static T Offset(const T& base, const T& by) {
        if constexpr (std::is_same_v<T, Quaternion>) {
            return base * by;
        } else {
            return base + by;
        }
    }

    // What a frame reads first.
    std::function<void(T)> m_setter;
    T m_start{};
    T m_change{};
    std::function<T()> m_getter;
    T m_end{};

private:
    bool CanSetFrom() const { return active && !everMoved && !startupDone && m_getter; }
    void FinishFrom(bool show) {
        MakeChange();
        startupDone = true;
        if (show) m_setter(m_start);
    }
};

// Euler angles (degrees) applied as a rotation: the getter and setter speak quaternions, the
// tween runs over the angles, each the short way round in Fast mode.
class EulerTween : public ValueTween<Vector3> {
public:
    EulerTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
               float seconds, bool shortest)
        : ValueTween<Vector3>([g = std::move(getter)] { return g().eulerAngles(); },
                              [s = std::move(setter)](Vector3 e) { s(Quaternion::Euler(e)); }, endEuler,
                              seconds),
          m_shortest(shortest) {}

protected:
    void MakeChange() override {
        m_change = m_end - m_start;
        if (!m_shortest) return;
        for (int i = 0; i < 3; ++i) {
            float d = std::fmod(m_change[i], 360.0f);
            if (d > 180) d -= 360;
            if (d < -180) d += 360;
            m_change[i] = d;
        }
    }

private:
    bool m_shortest;
};

}  // namespace Engine::detail
