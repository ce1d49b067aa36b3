/*
 * Exposes a UI root's type, address and parent by name.
 */
#include "game/UI/Layer/UIInfo.h"

namespace Tarn::UI {

void UIInfo::Reflect(Engine::TypeBuilder<UIInfo>& t) {
    t.Field("Type", &UIInfo::Type);
    t.Field("Path", &UIInfo::Path);
    t.Field("Root", &UIInfo::Root);
}

}  // namespace Tarn::UI
