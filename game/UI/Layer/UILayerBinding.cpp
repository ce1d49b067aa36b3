/*
 * Exposes a binding's layer and target object to reflection under their field names.
 */
#include "game/UI/Layer/UILayerBinding.h"

namespace Tarn::UI {

void UILayerBinding::Reflect(Engine::TypeBuilder<UILayerBinding>& t) {
    t.Field("Layer", &UILayerBinding::Layer);
    t.Field("TargetObj", &UILayerBinding::TargetObj);
}

}  // namespace Tarn::UI
