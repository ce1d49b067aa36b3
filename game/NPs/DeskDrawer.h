#pragma once
// A drawer that a scene-bound click opens and closes by its animator's bool "Open".
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflection.h"

namespace Tarn {

class DeskDrawer : public Engine::MonoBehaviour {
public:
    bool canOpen = true;
    std::string openSound;
    std::string closeSound;

    void Awake() override;
    void OnDrawerClicked();
    bool IsOpened() const { return m_isOpened; }

    static void Reflect(Engine::TypeBuilder<DeskDrawer>& t);

private:
    bool m_isOpened = false;
    Engine::Ref<Engine::Animator> m_animator;
};

}  // namespace Tarn
