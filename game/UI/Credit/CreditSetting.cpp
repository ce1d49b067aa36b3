#include "game/UI/Credit/CreditSetting.h"

namespace Tarn::UI {

void CreditSetting::Reflect(Engine::TypeBuilder<CreditSetting>& t) {
    t.Base<Engine::ScriptableObject>();
}

}  // namespace Tarn::UI
