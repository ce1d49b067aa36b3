#pragma once
// A scene object that follows one flag: it shows the flag's value when it starts and every
// flag message of its key after that. A changer that is disabled or inactive when a message
// arrives keeps its look until the next one (it does not re-read the flag when enabled).
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/Reflection.h"
#include "game/Common/GameEvent/ActionEvent.h"

namespace Tarn::Flag {

class FlagChangerBase : public Engine::MonoBehaviour {
public:
    std::string m_flagKey;

    void Start() override;
    void OnDestroy() override;

    virtual void UpdateTarget(bool isTrue);

    static void Reflect(Engine::TypeBuilder<FlagChangerBase>& t);

private:
    void OnAction(const std::shared_ptr<Common::ActionEvent>& message);
};

}  // namespace Tarn::Flag
