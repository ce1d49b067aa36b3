/*
 * Moves the radio dial's cursor in answer to two reactive values, the band index and the position
 * inside the band. A band change glides the cursor to the band's centre and then resets the
 * position to the middle, while a position change places it directly. Both turn a fraction of the
 * dial into a point between the two endpoints, and each placing inside a band is published to
 * listeners.
 */
#include "game/Puzzles/Interaction/Radio/CursorHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/EaseNames.h"
#include "engine/tween/Tweens.h"
#include "game/Puzzles/Interaction/Radio/RadioRules.h"

namespace Tarn::Puzzles::Radio {

void CursorHandler::Init() {
    // A second call would subscribe again and handle each change twice.
    if (m_initialised) return;
    m_initialised = true;
    activeIntervalIndex.Subscribe([this](int index) { ChangeBand(index).Forget(); }).AddTo(this);
    channelPosition.Subscribe([this](float channel) { UpdateChannelPosition(channel); }).AddTo(this);
}

Engine::Task<void> CursorHandler::ChangeBand(int index) {
    co_await UpdateIntervalIndex(index);
    // A new band starts tuned to its middle.
    channelPosition.SetValueAndForceNotify(0.5f);
}

// With endpoints at x 0 and 10, a fraction of 0.25 gives 2.5 and 1.2 is clamped to 10. If an
// endpoint is missing the cursor's own position is returned, so it stays where it is.
Engine::Vector3 CursorHandler::PointAt(float fraction) const {
    const Engine::Transform* left = leftEndpoint.get();
    const Engine::Transform* right = rightEndpoint.get();
    if (!left || !right) return transform()->position();
    return Engine::Vector3::Lerp(left->position(), right->position(), std::clamp(fraction, 0.0f, 1.0f));
}

Engine::Task<void> CursorHandler::UpdateIntervalIndex(int index) {
    // Stored before the glide starts, so a tuning change during the glide is already reckoned in
    // the new band.
    m_currentIntervalIndex = index;
    Engine::Transform* self = transform();
    // Stops an earlier glide so that two do not pull at the same transform.
    Engine::Tweens::Kill(self);
    // Our own world-position glide between the two endpoints.
    Engine::Ref<Engine::Transform> ref(self);
    Engine::Tween glide = Engine::Tweens::To<Engine::Vector3>(
                              [ref] { return ref ? ref->position() : Engine::Vector3{}; },
                              [ref](Engine::Vector3 p) {
                                  if (Engine::Transform* t = ref.get()) t->SetPosition(p);
                              },
                              PointAt(RadioRules::BandCentre(index, totalIntervals)), intervalMoveDuration)
                              .SetEase(intervalMoveEase)
                              .SetTarget(self);
    co_await glide.AwaitCompletion();
}

void CursorHandler::UpdateChannelPosition(float channel01) {
    m_currentChannel = RadioRules::DialChannel(m_currentIntervalIndex, totalIntervals, channel01);
    transform()->SetPosition(PointAt(m_currentChannel));
    m_onChannelUpdated.OnNext(m_currentChannel);
}

void CursorHandler::Reflect(Engine::TypeBuilder<CursorHandler>& t) {
    t.Field("leftEndpoint", &CursorHandler::leftEndpoint);
    t.Field("rightEndpoint", &CursorHandler::rightEndpoint);
    t.Field("totalIntervals", &CursorHandler::totalIntervals);
    t.Field("intervalMoveDuration", &CursorHandler::intervalMoveDuration);
    t.Field("intervalMoveEase", &CursorHandler::intervalMoveEase);
}

}  // namespace Tarn::Puzzles::Radio
