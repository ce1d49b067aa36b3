#include "engine/ui/RawImage.h"

#include "engine/reflection/Registration.h"

namespace Engine {

namespace {
const RegisterComponent<RawImage> kRawImageComponent;
}  // namespace

// The texture is set by code (the cinema's render texture).
void RawImage::Reflect(TypeBuilder<RawImage>& t) {
    t.Base<Graphic>();
}

Vector2 RawImage::NativeSize() const {
    if (!m_texture) return Vector2::zero();
    return {m_texture->width() * m_uvRect.width, m_texture->height() * m_uvRect.height};
}

void RawImage::SetNativeSize() {
    if (!m_texture) return;
    RectTransform* rt = rectTransform();
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(NativeSize());
}

}  // namespace Engine
