#pragma once
// Takes a snapshot when the shutter is pressed. So far only the guard that tells the rest of the
// game a snapshot is being taken; the shutter sequence comes with the camera-mode HUD.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Texture2D;
}

namespace Tarn::UI::Photography {
class PhotographySnapButton;
}

namespace Tarn::PhotographySystem {

class PhotographySnapController : public Engine::MonoBehaviour {
public:
    // True from the shutter's press until the shot's preview is closed (one snapshot at a time,
    // whichever controller takes it).
    static bool IsSnapping();
    static void SetSnapping(bool snapping);

    // The picture: source stretched to width x height through a temporary target, bilinearly.
    static std::shared_ptr<Engine::Texture2D> UpscaleTexture(const std::shared_ptr<Engine::Texture2D>& source,
                                                             int width, int height);
    // Each pixel, all four channels: sharp + clamp(alpha, 0, 1) * (blurred - sharp). Throws
    // std::invalid_argument for pictures of different sizes.
    static std::shared_ptr<Engine::Texture2D> BlendTextures(const Engine::Texture2D& blurredChop,
                                                            const Engine::Texture2D& originalChop,
                                                            float alpha);

    // The HUD's shutter button (scene data until the HUD holds it).
    Engine::Ref<UI::Photography::PhotographySnapButton> m_snapButton;
    UI::Photography::PhotographySnapButton* snapButton() const { return m_snapButton.get(); }

    static void Reflect(Engine::TypeBuilder<PhotographySnapController>& t);
};

}  // namespace Tarn::PhotographySystem
