#pragma once
// Holds the two HUD icons of the lower in-game part: the camera and the photo collection.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Ingame/CameraIconHandler.h"
#include "game/UI/Ingame/PhotoCollectionIconHandler.h"

namespace Tarn::UI {

class IconController : public Engine::MonoBehaviour {
public:
    CameraIconHandler m_cameraIcon;
    PhotoCollectionIconHandler m_photoCollectionIcon;

    CameraIconHandler& cameraIcon() { return m_cameraIcon; }
    PhotoCollectionIconHandler& photoCollectionIcon() { return m_photoCollectionIcon; }

    // Run by the lower in-game part's Init.
    void Init();
    void ShowCollectionUI();
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<IconController>& t);
};

}  // namespace Tarn::UI
