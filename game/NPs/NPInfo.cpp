#include "game/NPs/NPInfo.h"

namespace Tarn {

void NPInfo::Reflect(Engine::TypeBuilder<NPInfo>& t) {
    t.Base<Settings::InfoBase>();
}

}  // namespace Tarn
