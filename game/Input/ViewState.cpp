#include "game/Input/ViewState.h"

#include <functional>

#include "engine/loop/WorldReset.h"
#include "game/Input/ViewStateSource.h"

namespace Tarn::Inputs::ViewState {

namespace {
Source& Current() {
    static Source source;
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { source = Source(); });
    return source;
}
}  // namespace

void SetSource(Source source) {
    Current() = std::move(source);
}

bool IsTransitionPlaying() {
    const Source& s = Current();
    return s.transitionPlaying && s.transitionPlaying();
}

Engine::Camera* ActiveCamera() {
    const Source& s = Current();
    return s.activeCamera ? s.activeCamera() : nullptr;
}

}  // namespace Tarn::Inputs::ViewState
