#pragma once
// Where one kind of UI root is loaded from and placed: the root template's address and the scene
// object it is instantiated under.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/UIType.h"

namespace Tarn::UI {

struct UIInfo {
    UIType Type = UIType::Unknown;
    std::string Path;
    // Null: under the UI manager's own object.
    Engine::Ref<Engine::GameObject> Root;

    static void Reflect(Engine::TypeBuilder<UIInfo>& t);
};

}  // namespace Tarn::UI
