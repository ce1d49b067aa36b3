#pragma once
// A discovery made by looking: while the active camera faces `target` closer than the threshold
// the progress rises, else it falls; full progress is a success, which the subclasses turn into
// flags, sounds, an achievement or a solved puzzle. Runs once per frame while enabled and not
// succeeded; disabling and enabling again starts over.
#include <memory>
#include <optional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Reflection.h"
#include "engine/rx/Subscription.h"
#include "framework/Utilities/FiniteState.h"
#include "game/NPs/NPSearcher.h"

namespace Tarn {
class View;
}

namespace Tarn::NPs {

class NPCameraLookBase : public Engine::MonoBehaviour {
public:
    enum class State { Idle = 0, Progressing = 1, Success = 2 };
    // The object's lifetime state keeps its name beside the enumeration (Ref<T> reads it); the
    // enumeration is then written `enum State` where a type is expected.
    using Engine::Object::State;

    std::optional<NPSearcher> npSearcher;
    Engine::Ref<Engine::Transform> target;
    float successThresholdDegree = 40;
    float increasementSpeed = 5;
    float decreasementSpeed = 15;
    bool viewLimited = false;
    std::shared_ptr<View> targetView;

    enum State currentState() const { return m_state.Current(); }
    float progress() const { return m_progress; }
    void ResetProgress();

    void OnEnable() override;
    void OnDisable() override;
    virtual void OnProgressing(float /*progress*/) {}
    virtual void OnSuccess() {}
    virtual void OnResetProgress() {}
    virtual void OnProgressUp() {}
    virtual void OnProgressDown() {}

    static void Reflect(Engine::TypeBuilder<NPCameraLookBase>& t);

protected:
    float m_progress = 0;
    bool m_isThisTickIncresing = false;
    bool m_isPrevIncresing = false;

private:
    void Tick();
    bool IsInTargetView() const;

    Basalt::FiniteState<enum State> m_state{State::Idle};
    Engine::Rx::Subscription updateSubscription;
};

}  // namespace Tarn::NPs
