#pragma once
// A view manager whose transition plays while a test says so: the input layer reads
// isTransitionPlaying from the scene's view manager.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/Transitions/ITransitionHandler.h"
#include "game/Transitions/TransitionParam.h"
#include "game/View/ViewManager.h"

namespace TarnTest {

class FakeTransition : public Tarn::ITransitionHandler {
public:
    bool playing = false;
    bool IsPlaying() const override { return playing; }
    Engine::Task<Tarn::ITransitionHandler*> SetTransition(Tarn::View*, Tarn::View*, std::string) override {
        co_return this;
    }
    const Tarn::TransitionParam& GetTransitionParam(const std::string&) override { return m_param; }

private:
    Tarn::TransitionParam m_param;
};

// A view manager without views on its own object, driven by the returned handler.
inline std::shared_ptr<FakeTransition> UseFakeTransition() {
    auto handler = std::make_shared<FakeTransition>();
    auto* views = Engine::GameObject::Create("Views")->AddComponent<Tarn::ViewManager>();
    views->Init(handler);
    return handler;
}

}  // namespace TarnTest
