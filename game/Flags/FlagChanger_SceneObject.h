#pragma once
// Shows m_true while the flag is true and m_false while it is false; either may be absent.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Flags/FlagChangerBase.h"

namespace Tarn::Flag {

class FlagChanger_SceneObject : public FlagChangerBase {
public:
    Engine::Ref<Engine::GameObject> m_true;
    Engine::Ref<Engine::GameObject> m_false;

    void UpdateTarget(bool isTrue) override;

    static void Reflect(Engine::TypeBuilder<FlagChanger_SceneObject>& t);
};

}  // namespace Tarn::Flag
