#pragma once
// The common UI root (on top of every screen): for now the parent of the click effects.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::UI {

class CommonUI : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::GameObject> m_rootInputFX;

    static void Reflect(Engine::TypeBuilder<CommonUI>& t);
};

}  // namespace Tarn::UI
