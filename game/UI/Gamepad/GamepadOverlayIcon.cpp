/*
 * Fills three image slots from three sprites, each slot independently of the others. A slot
 * without an image is skipped, and a null sprite clears the picture and switches the image's whole
 * object off.
 */
#include "game/UI/Gamepad/GamepadOverlayIcon.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Image.h"

namespace Tarn::UI {

namespace {
void Put(Engine::Image* image, std::shared_ptr<Engine::Sprite> sprite) {
    if (!image) return;
    // Read before the move below, which may leave sprite empty; a test made after it could hide an
    // image that had just received a picture.
    const bool shown = sprite != nullptr;
    image->SetSprite(std::move(sprite));
    image->gameObject()->SetActive(shown);
}
}  // namespace

void GamepadOverlayIcon::Set(std::shared_ptr<Engine::Sprite> sprite1, std::shared_ptr<Engine::Sprite> sprite2,
                             std::shared_ptr<Engine::Sprite> additional) {
    Put(icon1.get(), std::move(sprite1));
    Put(icon2.get(), std::move(sprite2));
    Put(additionalIcon.get(), std::move(additional));
}

void GamepadOverlayIcon::Reflect(Engine::TypeBuilder<GamepadOverlayIcon>& t) {
    t.Field("icon1", &GamepadOverlayIcon::icon1);
    t.Field("icon2", &GamepadOverlayIcon::icon2);
    t.Field("additionalIcon", &GamepadOverlayIcon::additionalIcon);
}

namespace {
const Engine::RegisterComponent<GamepadOverlayIcon> kGamepadOverlayIconComponent;
}

}  // namespace Tarn::UI
