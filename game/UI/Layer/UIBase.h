#pragma once
// The component at the top of every UI root template: the pieces of the root that are drawn on
// layer canvases.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Layer/UILayerBinding.h"

namespace Tarn::UI {

class UIBase : public Engine::MonoBehaviour {
public:
    std::vector<UILayerBinding> bindings;

    static void Reflect(Engine::TypeBuilder<UIBase>& t);
};

}  // namespace Tarn::UI
