/*
 * Answers whether a cursor picture serves a given hover target, and describes the fields of a
 * picture and of the whole set to the engine's reflection.
 */
#include "game/UI/Cursor/CursorSetting.h"

#include <algorithm>

namespace Tarn::UI {

// Targets without duplicates are not required: the search stops at the first match. An empty list
// matches no target, Unknown included.
bool CursorInfo::Contains(CursorTarget target) const {
    return std::find(Targets.begin(), Targets.end(), target) != Targets.end();
}

void CursorInfo::Reflect(Engine::TypeBuilder<CursorInfo>& t) {
    t.Field("Default", &CursorInfo::Default);
    t.Field("Pressed", &CursorInfo::Pressed);
    t.Field("Targets", &CursorInfo::Targets);
}

void CursorSetting::Reflect(Engine::TypeBuilder<CursorSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("Default", &CursorSetting::Default);
    t.Field("Drag", &CursorSetting::Drag);
    t.Field("Hide", &CursorSetting::Hide);
    t.Field("CursorInfos", &CursorSetting::CursorInfos);
    t.Field("displayHardwareCursor", &CursorSetting::displayHardwareCursor);
}

}  // namespace Tarn::UI
