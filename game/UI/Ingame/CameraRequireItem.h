#pragma once
// The camera icon's picture while an item is held.
#include <memory>
#include <string>

#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Sprite;
}

namespace Tarn::UI {

struct CameraRequireItem {
    std::string RequireItem;
    std::shared_ptr<Engine::Sprite> Sprite;

    static void Reflect(Engine::TypeBuilder<CameraRequireItem>& t);
};

}  // namespace Tarn::UI
