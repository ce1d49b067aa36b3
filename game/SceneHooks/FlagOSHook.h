#pragma once
// Shows an inner-monologue line once, when the flow is told to set its flag (a discovery in a
// scene that has no flow node of its own, such as a look's animation-end flag).
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Common {
class ActionEvent;
}

namespace Tarn {

class FlagOSHook : public Engine::MonoBehaviour {
public:
    std::string flagKey;
    std::string osKey;

    void Start() override;
    void OnDestroy() override;
    void OnAction(const std::shared_ptr<Common::ActionEvent>& action);

    static void Reflect(Engine::TypeBuilder<FlagOSHook>& t);

private:
    bool m_listening = false;
    bool m_shown = false;
};

}  // namespace Tarn
