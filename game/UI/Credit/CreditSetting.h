#pragma once
// The credits screen's texts.
// Minimal for now: an empty settings asset; the work on its area adds the fields.
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::UI {

class CreditSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "CreditSetting"; }

    static void Reflect(Engine::TypeBuilder<CreditSetting>& t);
};

inline const Engine::AutoRegister<CreditSetting> kCreditSettingType;

}  // namespace Tarn::UI
