/*
 * Switches two scene objects in opposition, so one is active while the other is not.
 */
#include "game/Flags/FlagChanger_SceneObject.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"

namespace Tarn::Flag {

namespace {
const Engine::RegisterComponent<FlagChanger_SceneObject> kFlagChangerSceneObjectComponent;
}

void FlagChanger_SceneObject::UpdateTarget(bool isTrue) {
    // If the changer itself sits under an object switched off here, it becomes inactive and the
    // base then ignores later flag messages.
    if (Engine::GameObject* on = m_true.get()) on->SetActive(isTrue);
    if (Engine::GameObject* off = m_false.get()) off->SetActive(!isTrue);
}

void FlagChanger_SceneObject::Reflect(Engine::TypeBuilder<FlagChanger_SceneObject>& t) {
    t.Base<FlagChangerBase>();
    t.Field("m_true", &FlagChanger_SceneObject::m_true);
    t.Field("m_false", &FlagChanger_SceneObject::m_false);
}

}  // namespace Tarn::Flag
