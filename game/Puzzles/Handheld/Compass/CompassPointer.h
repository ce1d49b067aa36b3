#pragma once
// The compass needle: it points by the yaw between the view and the target and swings from side
// to side the more the pitch differs, up to maxSwingDegree at maxPitchDegree or more.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/Common/RotationDegree.h"

namespace Vix {
class VixAudioTrack;
}

namespace Engine {
class Image;
}

namespace Tarn::Puzzles {

struct CompassReading {
    float pitchValue = 0;  // |pitch| / maxPitch, not clamped
    float needleZ = 0;     // yaw plus the swing
};

// The needle at game time `time` for a rotation difference.
CompassReading TickCompass(const Common::RotationDegree& diff, float time, float maxSwingDegree,
                           float maxPitchDegree, float swingFrequency);

class CompassPointer : public Engine::MonoBehaviour {
public:
    static constexpr float TWO_PI = 6.28318530718f;

    Engine::Ref<Engine::Image> pointer;
    float maxSwingDegree = 60;
    float maxPitchDegree = 90;
    float swingFrequency = 1;
    Engine::Rx::ReactiveProperty<float> pitchValueRx{0.0f};

    void TickCompassRotation(const Common::RotationDegree& diffDegree);

    static void Reflect(Engine::TypeBuilder<CompassPointer>& t);

private:
    float m_lastLogged = 1e9f;
};

// A loop whose volume follows the needle's pitch value, for the life of its object.
class CompassSound : public Engine::MonoBehaviour {
public:
    Engine::Ref<CompassPointer> pointerHandler;
    std::string soundKey;

    void Start() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<CompassSound>& t);

private:
    Engine::Ref<Vix::VixAudioTrack> m_soundTrack;
};

}  // namespace Tarn::Puzzles
