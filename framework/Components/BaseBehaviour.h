#pragma once
// A scene component that remembers where its object started and can switch or remove it.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace Basalt {

class BaseBehaviour : public Engine::MonoBehaviour {
public:
    // Local position and layer of the object when the component was created.
    Engine::Vector3 OriginPosition() const { return m_originPosition; }
    int OriginLayer() const { return m_originLayer; }

    // The object's own active switch.
    bool Active() const { return gameObject()->activeSelf(); }
    void SetActive(bool active) { gameObject()->SetActive(active); }

    void Awake() override;
    // Destroys the whole scene object (at the end of the frame), not only this component.
    virtual void Destroy();

    static void Reflect(Engine::TypeBuilder<BaseBehaviour>&);

private:
    Engine::Vector3 m_originPosition;
    int m_originLayer = 0;
};

inline const Engine::RegisterComponent<BaseBehaviour> kBaseBehaviourComponent;

}  // namespace Basalt
