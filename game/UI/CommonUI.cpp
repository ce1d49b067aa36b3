#include "game/UI/CommonUI.h"

namespace Tarn::UI {

void CommonUI::Reflect(Engine::TypeBuilder<CommonUI>& t) {
    t.Field("m_rootInputFX", &CommonUI::m_rootInputFX);
}

}  // namespace Tarn::UI
