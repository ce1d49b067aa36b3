#include "game/UI/Cursor/CursorSetting.h"

namespace Tarn::UI {

void CursorSetting::Reflect(Engine::TypeBuilder<CursorSetting>& t) {
    t.Base<Engine::ScriptableObject>();
}

}  // namespace Tarn::UI
