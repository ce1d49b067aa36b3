#pragma once
// The game's transition handler: one transition at a time; later requests wait (checking once a
// frame) and are served one per completed transition.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/async/Task.h"
#include "game/Transitions/ITransitionHandler.h"
#include "game/Transitions/TransitionParam.h"

namespace Engine {
class Camera;
}

namespace Tarn {

class TransitionHandler : public ITransitionHandler, public std::enable_shared_from_this<TransitionHandler> {
public:
    bool IsPlaying() const override { return m_state->running; }
    Engine::Task<ITransitionHandler*> SetTransition(View* from, View* to, std::string paramKey) override;
    // The row of `key`, or DEFAULT with a warning.
    const TransitionParam& GetTransitionParam(const std::string& key) override;

    Engine::Task<void> StartTransition(View* fromView, View* toView, std::string paramKey);
    static Engine::Task<void> StartToTickTransition(Engine::Camera* from, Engine::Camera* to,
                                                    std::string transitionType, float fadeTime);
    // Built from the branch's setting on first use, never rebuilt.
    const std::unordered_map<std::string, TransitionParam>& TransitionInfoMap();

private:
    struct State {
        bool running = false;
    };
    bool m_mapBuilt = false;
    std::unordered_map<std::string, TransitionParam> m_transitionInfoMap;
    // Shared with running transitions, so a handler dropped mid-transition is never touched.
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace Tarn
