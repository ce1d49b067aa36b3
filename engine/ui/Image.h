#pragma once
// A sprite (or a plain colour without one) stretched over the rectangle. With an alpha hit
// threshold above 0, pointer hits on pixels more transparent than the threshold pass through.
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

class Image : public Graphic, public ICanvasRaycastFilter, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> s) { m_sprite = std::move(s); }
    Type type() const { return m_type; }
    void SetType(Type t) { m_type = t; }
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool v) { m_preserveAspect = v; }
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float v);
    float alphaHitTestMinimumThreshold() const { return m_alphaHitThreshold; }
    void SetAlphaHitTestMinimumThreshold(float v) { m_alphaHitThreshold = v; }

    // Sprite pixels per canvas unit (the sprite's pixels per unit over the canvas reference).
    float pixelsPerUnit() const;
    // Sizes the rectangle to the sprite (anchors drawn together); nothing without a sprite.
    void SetNativeSize();
    Vector2 NativeSize() const override;

    bool IsRaycastLocationValid(Vector2 screenPoint, const IEventCamera* eventCamera) const override;

    float preferredWidth() const override { return NativeSize().x; }
    float preferredHeight() const override { return NativeSize().y; }

    static void Reflect(TypeBuilder<Image>& t);

private:
    std::shared_ptr<Sprite> m_sprite;
    Type m_type = Type::Simple;
    bool m_preserveAspect = false;
    float m_fillAmount = 1.0f;
    float m_alphaHitThreshold = 0.0f;
};

inline const RegisterComponent<Image> kImageComponent;

}  // namespace Engine
