#pragma once
// Puts a sprite on whichever sprite holder its object has: a UI image (then sized to the
// sprite), else a sprite renderer, else nothing.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Sprite.h"

namespace Tarn::Utilities {

class SpriteChanger : public Engine::MonoBehaviour {
public:
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
};

}  // namespace Tarn::Utilities
