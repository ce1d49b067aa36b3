/*
 * Registers the stored form of a picture link; texture passes through the header's FieldCodec,
 * which writes instanceID 0 and reads nothing back.
 */
#include "game/Photo/PhotoLinkData.h"

namespace Tarn::PhotographySystem {

void EngineObjectReference::Reflect(Engine::TypeBuilder<EngineObjectReference>& t) {
    t.Field("instanceID", &EngineObjectReference::instanceID);
}

void PhotoLinkData::Reflect(Engine::TypeBuilder<PhotoLinkData>& t) {
    t.Field("photoName", &PhotoLinkData::photoName);
    t.Field("texture", &PhotoLinkData::texture);
}

}  // namespace Tarn::PhotographySystem
