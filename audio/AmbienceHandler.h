#pragma once
// A scene object that carries an ambience bed: it joins as a 3-D loop at the object when it
// starts and leaves when it is destroyed, fading a second each way.
#include <memory>

#include "audio/AmbienceEnviroment.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"

namespace Vix {

class AmbienceHandler : public Engine::MonoBehaviour {
public:
    std::shared_ptr<AmbienceEnviroment> ambience;

    void Start() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<AmbienceHandler>& t);

private:
    bool m_joined = false;
};

inline const Engine::RegisterComponent<AmbienceHandler> kAmbienceHandlerComponent;

}  // namespace Vix
