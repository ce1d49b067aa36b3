/*
 * Turns a rotation difference into a needle angle and a sound volume. TickCompass does the
 * arithmetic without touching the scene; TickCompassRotation puts the angle on the image and
 * publishes the pitch value. CompassSound listens to that value and sets the volume of its loop
 * from it, so the two components share nothing else.
 */
#include "game/Puzzles/Handheld/Compass/CompassPointer.h"

#include <algorithm>
#include <cmath>

#include "audio/VixAudioManager.h"
#include "audio/VixAudioTrack.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Image.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<CompassPointer> kCompassPointerComponent;
const Engine::RegisterComponent<CompassSound> kCompassSoundComponent;
}  // namespace

// With a swing of 60, a pitch limit of 90 and a frequency of 1, a pitch of -45 gives a pitch value
// of 0.5 and a swing of 30 either way; at yaw 20 the needle moves between -10 and 50, reaching 50
// at 0.25 seconds. A pitch limit of 0 gives no swing instead of a division by zero.
CompassReading TickCompass(const Common::RotationDegree& diff, float time, float maxSwingDegree,
                           float maxPitchDegree, float swingFrequency) {
    CompassReading r;
    r.pitchValue = maxPitchDegree != 0 ? std::abs(diff.pitch) / maxPitchDegree : 0.0f;
    const float swing = maxSwingDegree * std::clamp(r.pitchValue, 0.0f, 1.0f) *
                        std::sin(time * CompassPointer::TWO_PI * swingFrequency);
    r.needleZ = diff.yaw + swing;
    return r;
}

void CompassPointer::TickCompassRotation(const Common::RotationDegree& diffDegree) {
    const CompassReading r =
        TickCompass(diffDegree, Engine::Time::time(), maxSwingDegree, maxPitchDegree, swingFrequency);
    // Published before the image is looked at, so the sound follows even without a needle.
    pitchValueRx.SetValue(r.pitchValue);
    if (Engine::Image* needle = pointer.get()) {
        Engine::Transform* t = needle->transform();
        Engine::Vector3 e = t->localEulerAngles();
        t->SetLocalEulerAngles({e.x, e.y, r.needleZ});
    }
    // The transcript hears of the needle when the yaw it points by moves by a whole 15 degrees.
    const float bucket = std::round(diffDegree.yaw / 15.0f) * 15.0f;
    // Yaw 22 rounds to 15 and yaw 23 to 30. The swing is left out, so swaying alone logs nothing,
    // and the huge starting value makes the first tick log.
    if (bucket != m_lastLogged) {
        m_lastLogged = bucket;
        Engine::Debug::Log(Engine::Format("[Compass] needle at {0:F0} deg (yaw {1:F0}, pitch {2:F0})",
                                          r.needleZ, diffDegree.yaw, diffDegree.pitch));
    }
}

void CompassPointer::Reflect(Engine::TypeBuilder<CompassPointer>& t) {
    t.Field("pointer", &CompassPointer::pointer);
    t.Field("maxSwingDegree", &CompassPointer::maxSwingDegree);
    t.Field("maxPitchDegree", &CompassPointer::maxPitchDegree);
    t.Field("swingFrequency", &CompassPointer::swingFrequency);
}

void CompassSound::Start() {
    auto* audio = Vix::VixAudioManager::I();
    if (!audio || soundKey.empty()) return;
    m_soundTrack = audio->Sound().PlayLoop(soundKey, 0, 1);
    CompassPointer* pointer = pointerHandler.get();
    if (!pointer) return;
    // The callback holds a Ref and looks it up at each change, so a track that has gone is
    // skipped.
    Engine::Ref<Vix::VixAudioTrack> track = m_soundTrack;
    auto follow = [track](float volume) {
        if (Vix::VixAudioTrack* t = track.get()) t->SetVolume(volume, 0.5f);
    };
    // Applies the present value at once, without waiting for the pitch to change.
    follow(pointer->pitchValueRx.Value());
    pointer->pitchValueRx.Subscribe(follow).AddTo(this);
    Engine::Debug::Log("[Compass] track playing " + soundKey);
}

void CompassSound::OnDestroy() {
    // IsDestroyed is asked first so that teardown does not reach for a manager already gone.
    auto* audio = Vix::VixAudioManager::IsDestroyed() ? nullptr : Vix::VixAudioManager::I();
    if (audio && m_soundTrack) audio->Sound().StopLoop(m_soundTrack, 0);
    m_soundTrack = nullptr;
}

void CompassSound::Reflect(Engine::TypeBuilder<CompassSound>& t) {
    t.Field("pointerHandler", &CompassSound::pointerHandler);
    t.Field("soundKey", &CompassSound::soundKey);
}

}  // namespace Tarn::Puzzles
