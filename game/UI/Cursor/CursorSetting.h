#pragma once
// The software cursor's pictures: one for the plain, dragging and hidden states each, and one
// per group of hover targets.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "game/UI/Cursor/CursorInfo.h"

namespace Tarn::UI {

class CursorSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "CursorSetting"; }

    CursorInfo Default;
    CursorInfo Drag;
    CursorInfo Hide;
    std::vector<CursorInfo> CursorInfos;
    // The system cursor shows instead, and the software one never does.
    bool displayHardwareCursor = false;

    static void Reflect(Engine::TypeBuilder<CursorSetting>& t);
};

inline const Engine::AutoRegister<CursorSetting> kCursorSettingType;

}  // namespace Tarn::UI
