#pragma once
// A way of blurring a raw image: a material to copy and an animation of the blur shader's
// strength up on show and down on hide. Style assets are shared, so a style drives the image
// that was enabled last.
#include <memory>
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Material.h"
#include "engine/ui/RawImage.h"

namespace Tarn::UI {

class BlurStyle : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "BlurStyle"; }

    // What images of this style copy, so no two images share material state.
    std::shared_ptr<Engine::Material> material;

    // The material of the driven image; null without one.
    Engine::Material* blurMat() const;
    // Makes `image` the driven image and prepares its material.
    void Setup(Engine::RawImage* image);

    virtual void Init() {}
    virtual Engine::Task<void> Show(float duration);
    virtual Engine::Task<void> Hide(float duration);

    static void Reflect(Engine::TypeBuilder<BlurStyle>& t);

protected:
    // One over the driven image's texture size; zero without a texture.
    Engine::Vector2 TexelSize() const;

    Engine::Ref<Engine::RawImage> m_blurredImage;
};

}  // namespace Tarn::UI
