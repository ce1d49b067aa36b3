#pragma once
// Blurs the raw image on its object with a blur style: the image gets its own copy of the
// style's material, and the style drives this image once it is enabled.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "game/UI/Blur/BlurStyle.h"

namespace Tarn::UI {

class BlurImageController : public Engine::MonoBehaviour {
public:
    std::shared_ptr<BlurStyle> blurStyle;

    // Enables the image, then blurs it in over `duration` seconds.
    Engine::Task<void> Show(float duration);
    // Blurs it out, then disables the image.
    Engine::Task<void> Hide(float duration);

    static void Reflect(Engine::TypeBuilder<BlurImageController>& t);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::RawImage> m_blurredImage;
};

}  // namespace Tarn::UI
