/*
 * Records the object's local position and layer on waking and destroys the object on request.
 */
#include "framework/Components/BaseBehaviour.h"

#include "engine/reflection/Registration.h"
#include "framework/Components/NonSaveBase.h"

namespace Basalt {

// Overrides must call this, as AnimatorBehaviour does, or the origin values are never recorded.
void BaseBehaviour::Awake() {
    m_originPosition = transform()->localPosition();
    m_originLayer = gameObject()->layer();
}

void BaseBehaviour::Destroy() {
    if (Engine::GameObject* go = gameObject(); go && go->IsAlive()) Engine::Object::Destroy(go);
}

}  // namespace Basalt

// Registrations declared beside their types, compiled here once.
template struct Engine::RegisterComponent<Basalt::BaseBehaviour>;
template struct Engine::RegisterComponent<Basalt::NonSaveBase>;

namespace Basalt {

void BaseBehaviour::Reflect(Engine::TypeBuilder<BaseBehaviour>&) {}

}  // namespace Basalt
