#pragma once
// The software cursor's shapes.
// Minimal for now: an empty settings asset; the work on its area adds the fields.
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::UI {

class CursorSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "CursorSetting"; }

    static void Reflect(Engine::TypeBuilder<CursorSetting>& t);
};

inline const Engine::AutoRegister<CursorSetting> kCursorSettingType;

}  // namespace Tarn::UI
