#pragma once
// The game's one place for showing and hiding 2D and UI elements: writes the alpha of a sprite
// renderer, image, canvas group or label and, in the same call, switches the element's object
// on or off. A null element is ignored (nothing changes, nothing is logged); alphas are written
// unclamped.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace Engine {
class CanvasGroup;
class Image;
class SpriteRenderer;
class Text;
}  // namespace Engine

namespace Tarn::Utilities::UIHelper {

// The transparent black the screen masks are reset to and fade from and to.
inline const Engine::Color COLOR_BLACK_ALPHA_0{0, 0, 0, 0};
inline const Engine::Color COLOR_WHITE_ALPHA_0{1, 1, 1, 0};

// Writes `_a`, then activates the element's object when `_isActive`, else deactivates it.
void SetAlpha(Engine::SpriteRenderer* _sprite, float _a, bool _isActive);
void SetAlpha(Engine::Image* _image, float _a, bool _isActive);
void SetAlpha(Engine::CanvasGroup* _canvas, float _a, bool _isActive);
void SetAlpha(Engine::Text* _text, float _a, bool _isActive);
// Writes `_a`, then the object is active exactly when `_a` > 0.
void SetAlphaAndCheckActive(Engine::SpriteRenderer* _sprite, float _a);
void SetAlphaAndCheckActive(Engine::Image* _image, float _a);
void SetAlphaAndCheckActive(Engine::CanvasGroup* _canvas, float _a);
void SetAlphaAndCheckActive(Engine::Text* _text, float _a);
// The whole colour (alpha included), then the activity as `_isActive` says.
void SetColor(Engine::Image* _image, Engine::Color _color, bool _isActive);
// Throws NullReferenceException for a null object.
void SetActive(Engine::GameObject* _target, bool _isShow);
inline float GetAlphaFloat(bool _isShow) {
    return _isShow ? 1.0f : 0.0f;
}
// A sprite over the whole texture loaded (blocking) from the address, pivot at the bottom-left
// corner; null when nothing loads. The texture stays loaded; the caller owns the sprite.
std::shared_ptr<Engine::Sprite> GetSprite(const std::string& _path);

}  // namespace Tarn::Utilities::UIHelper
