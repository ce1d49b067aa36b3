#include "game/CloseUp/CloseUpInfo.h"

namespace Tarn {

void CloseUpInfo::Reflect(Engine::TypeBuilder<CloseUpInfo>& t) {
    t.Base<Settings::InfoBase>();
}

}  // namespace Tarn
