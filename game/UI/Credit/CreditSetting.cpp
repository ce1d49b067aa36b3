/*
 * Registers both table addresses by name, on top of what the ScriptableObject base registers.
 */
#include "game/UI/Credit/CreditSetting.h"

namespace Tarn::UI {

void CreditSetting::Reflect(Engine::TypeBuilder<CreditSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("Team", &CreditSetting::Team);
    t.Field("Roll", &CreditSetting::Roll);
}

}  // namespace Tarn::UI
