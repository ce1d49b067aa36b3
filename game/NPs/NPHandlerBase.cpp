#include "game/NPs/NPHandlerBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/NPs/NPLookAtPos.h"
#include "game/NPs/NPManager.h"

namespace Tarn {

namespace {
const Engine::RegisterComponent<NPHandlerBase> kNPHandlerBaseComponent;
}

void NPHandlerBase::Reflect(Engine::TypeBuilder<NPHandlerBase>& t) {
    t.Field("m_key", &NPHandlerBase::m_key);
}

Engine::Transform* NPHandlerBase::LookAtPos() const {
    // Inactive markers belong to a group that is not displayed.
    if (auto* marker = GetComponentInChildren<NPLookAtPos>(false)) return marker->transform();
    return transform();
}

void NPHandlerBase::OnEnable() {
    NPManager::I()->Register(this);
}

void NPHandlerBase::OnDisable() {
    NPManager::I()->Unregister(this);
}

}  // namespace Tarn
