#pragma once
// The picture of one back-button style: a sprite address, loaded on first use.
#include <memory>
#include <string>

#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Common/BackButtonStyle.h"

namespace Engine {
class Sprite;
}

namespace Tarn::UI {

struct BackButtonSpriteInfo {
    BackButtonStyle style = BackButtonStyle::Default;
    std::string sprite;                      // address of the picture
    std::shared_ptr<Engine::Sprite> loaded;  // set on first use (or directly)

    const std::shared_ptr<Engine::Sprite>& Sprite();

    static void Reflect(Engine::TypeBuilder<BackButtonSpriteInfo>& t);
};

}  // namespace Tarn::UI
