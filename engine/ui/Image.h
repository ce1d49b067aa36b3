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
    // How a filled image shows its fill amount: a bar from one edge or a sweep round the centre.
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
    // Edges a bar starts from; a sweep starts at the bottom, right, top or left.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> s) { m_sprite = std::move(s); }
    Type type() const { return m_type; }
    void SetType(Type t) { m_type = t; }
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool v) { m_preserveAspect = v; }
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float v);
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod m) { m_fillMethod = m; }
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool v) { m_fillClockwise = v; }
    // Drawn as a plain colour on purpose (a fade, a backdrop): a frame check takes a missing
    // sprite for a mistake otherwise.
    bool plainColor() const { return m_plainColor; }
    void SetPlainColor(bool v) { m_plainColor = v; }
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
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    float m_alphaHitThreshold = 0.0f;
    bool m_plainColor = false;
};

inline const RegisterComponent<Image> kImageComponent;

}  // namespace Engine
