#include "framework/Components/BaseBehaviour.h"

namespace Basalt {

void BaseBehaviour::Awake() {
    m_originPosition = transform()->localPosition();
    m_originLayer = gameObject()->layer();
}

void BaseBehaviour::Destroy() {
    if (Engine::GameObject* go = gameObject(); go && go->IsAlive()) Engine::Object::Destroy(go);
}

}  // namespace Basalt
