#pragma once
// The button pictures of one hint row: the first button, the second and the joiner between them.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace Engine {
class Image;
}

namespace Tarn::UI {

class GamepadOverlayIcon : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Image> icon1;
    Engine::Ref<Engine::Image> icon2;
    Engine::Ref<Engine::Image> additionalIcon;

    // Each image shows exactly when its sprite exists.
    void Set(std::shared_ptr<Engine::Sprite> sprite1, std::shared_ptr<Engine::Sprite> sprite2,
             std::shared_ptr<Engine::Sprite> additional);

    static void Reflect(Engine::TypeBuilder<GamepadOverlayIcon>& t);
};

}  // namespace Tarn::UI
