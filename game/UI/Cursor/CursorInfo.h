#pragma once
// One cursor picture: the sprite with the left button up and the one while it is held, and the
// hover targets that show it.
#include <memory>
#include <vector>

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "game/UI/Cursor/CursorTarget.h"

namespace Tarn::UI {

struct CursorInfo {
    std::shared_ptr<Engine::Sprite> Default;
    std::shared_ptr<Engine::Sprite> Pressed;
    std::vector<CursorTarget> Targets;

    bool Contains(CursorTarget target) const;

    static void Reflect(Engine::TypeBuilder<CursorInfo>& t);
};

}  // namespace Tarn::UI
