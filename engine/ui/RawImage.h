#pragma once
// A texture (an image or a render target) drawn over the rectangle, through a rectangle of
// texture coordinates.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    // What is drawn: the image's own texture, else its material's main texture.
    std::shared_ptr<Texture> mainTexture() const;
    void SetTexture(std::shared_ptr<Texture> t) { m_texture = std::move(t); }
    Rect uvRect() const { return m_uvRect; }
    void SetUVRect(Rect r) { m_uvRect = r; }
    // The texture's pixel size scaled by the uv rectangle.
    Vector2 NativeSize() const override;
    void SetNativeSize();

    static void Reflect(TypeBuilder<RawImage>& t);

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_uvRect{0, 0, 1, 1};
};

}  // namespace Engine
