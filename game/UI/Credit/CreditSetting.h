#pragma once
// The credits' two tables of CreditInfo rows (staff pages and roll), as text assets by address.
// Authoring lays the pages and the roll out from them; nothing reads them at run time.
#include <string>
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::UI {

class CreditSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "CreditSetting"; }

    std::string Team;
    std::string Roll;

    static void Reflect(Engine::TypeBuilder<CreditSetting>& t);
};

inline const Engine::AutoRegister<CreditSetting> kCreditSettingType;

}  // namespace Tarn::UI
