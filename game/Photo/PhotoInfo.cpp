/*
 * Loads a catalogue row's frame sprite and registers the row's fields after those of InfoBase.
 */
#include "game/Photo/PhotoInfo.h"

#include "engine/render/Sprite.h"
#include "game/Utilities/AssetAddressExtension.h"

namespace Tarn {

std::shared_ptr<Engine::Sprite> PhotoInfo::LoadSprite() const {
    if (BackgroundPath.empty()) return nullptr;
    // The second argument is the same address under the asset folder: "UI/a.png" gives
    // "Assets/ExternalResources/UI/a.png".
    return AssetAddressExtension::LoadAssetX<Engine::Sprite>(BackgroundPath,
                                                             "Assets/ExternalResources/" + BackgroundPath);
}

void PhotoInfo::Reflect(Engine::TypeBuilder<PhotoInfo>& t) {
    t.Base<Settings::InfoBase>();
    t.Field("NP", &PhotoInfo::NP);
    t.Field("Chapter", &PhotoInfo::Chapter);
    t.Field("ResponseOS", &PhotoInfo::ResponseOS);
    t.Field("BackgroundPath", &PhotoInfo::BackgroundPath);
}

}  // namespace Tarn
