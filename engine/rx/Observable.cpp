/*
 * Forwards the timed operators' needs to World and Time: hook ids from either phase go back
 * through the same RemoveFrameHook, and clock values are read afresh on each call.
 */
#include "engine/rx/Observable.h"

#include "engine/core/Time.h"
#include "engine/loop/World.h"

namespace Engine::Rx::detail {

int AddFrameHook(std::function<void()> hook) {
    return World::Get().AddHook(FramePhase::AfterUpdate, std::move(hook));
}

int AddEndOfFrameHook(std::function<void()> hook) {
    return World::Get().AddHook(FramePhase::EndOfFrame, std::move(hook));
}

void RemoveFrameHook(int id) {
    World::Get().RemoveHook(id);
}

double Now() {
    return Time::timeAsDouble();
}

double UnscaledNow() {
    return Time::unscaledTimeAsDouble();
}

int FrameCount() {
    return Time::frameCount();
}

}  // namespace Engine::Rx::detail
