/*
 * Puts a name check in front of the engine's screen transitions and keeps one shared list of
 * authoring names.
 */
#include "game/Transitions/TransitionHelper.h"

#include <stdexcept>

#include "engine/render/ScreenTransition.h"

namespace Tarn::TransitionHelper {

const std::vector<std::string>& GetTransitionTypes() {
    static const std::vector<std::string> s_transitionTypeCache = Engine::ScreenTransitions::AuthoringNames();
    return s_transitionTypeCache;
}

std::string NotFoundMessage(std::string_view typeName) {
    return "Transition type : \"" + std::string(typeName) + "\" not found";
}

// The name is taken by value so that it lives in the coroutine while Play runs. It is checked
// first, so no effect starts under an unknown name.
Engine::Task<void> Start(std::string typeName, Engine::Camera* from, Engine::Camera* to, float time) {
    if (!Engine::ScreenTransitions::IsEffect(typeName))
        throw std::invalid_argument(NotFoundMessage(typeName));
    co_await Engine::ScreenTransitions::Play(typeName, from, to, time);
}

}  // namespace Tarn::TransitionHelper
