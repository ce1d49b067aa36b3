#pragma once
// A piece of a UI root that is drawn on a layer canvas: it is moved under that layer's slot for
// the root's kind once the root has loaded.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/LayerType.h"

namespace Tarn::UI {

struct UILayerBinding {
    LayerType Layer = LayerType::Overall;
    Engine::Ref<Engine::GameObject> TargetObj;

    static void Reflect(Engine::TypeBuilder<UILayerBinding>& t);
};

}  // namespace Tarn::UI
