#include "game/Panoramas/PanoramaInfo.h"

namespace Tarn {

void PanoramaInfo::Reflect(Engine::TypeBuilder<PanoramaInfo>& t) {
    t.Base<Settings::InfoBase>();
}

}  // namespace Tarn
