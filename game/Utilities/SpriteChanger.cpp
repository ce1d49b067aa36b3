/*
 * Looks the holder up again on each call and stops at the first match, so an object with both
 * components has only its image changed.
 */
#include "game/Utilities/SpriteChanger.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Tarn::Utilities {

void SpriteChanger::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (auto* image = GetComponent<Engine::Image>()) {
        image->SetSprite(std::move(sprite));
        // Has to follow SetSprite, so that the size comes from the new sprite.
        image->SetNativeSize();
    } else if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) {
        renderer->SetSprite(std::move(sprite));
    }
}

}  // namespace Tarn::Utilities
