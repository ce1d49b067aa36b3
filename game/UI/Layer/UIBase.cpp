/*
 * Exposes the root's layer bindings to the engine by name.
 */
#include "game/UI/Layer/UIBase.h"

namespace Tarn::UI {

void UIBase::Reflect(Engine::TypeBuilder<UIBase>& t) {
    t.Field("bindings", &UIBase::bindings);
}

}  // namespace Tarn::UI
