#include "engine/ui/RawImage.h"

#include "engine/reflection/Registration.h"
#include "engine/render/Material.h"

namespace Engine {

namespace {
const RegisterComponent<RawImage> kRawImageComponent;
}  // namespace

// The texture is set by code (the cinema's render texture); content may give a shared material
// whose main texture code points at a render target, and the part of it to show.
void RawImage::Reflect(TypeBuilder<RawImage>& t) {
    t.Base<Graphic>();
    t.Field("uvRect", &RawImage::m_uvRect);
}

std::shared_ptr<Texture> RawImage::mainTexture() const {
    if (m_texture) return m_texture;
    return material() ? material()->mainTexture() : nullptr;
}

Vector2 RawImage::NativeSize() const {
    std::shared_ptr<Texture> tex = mainTexture();
    if (!tex) return Vector2::zero();
    return {tex->width() * m_uvRect.width, tex->height() * m_uvRect.height};
}

void RawImage::SetNativeSize() {
    if (!mainTexture()) return;
    RectTransform* rt = rectTransform();
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(NativeSize());
}

}  // namespace Engine
