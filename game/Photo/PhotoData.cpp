/*
 * Registers the index's entry list and landscape serial number under their stored names.
 */
#include "game/Photo/PhotoData.h"

namespace Tarn::PhotographySystem {

void PhotoData::Reflect(Engine::TypeBuilder<PhotoData>& t) {
    t.Field("photoes", &PhotoData::photoes);
    t.Field("lastLandscapeSerialNumber", &PhotoData::lastLandscapeSerialNumber);
}

}  // namespace Tarn::PhotographySystem
