/*
 * Writes the alpha of four kinds of element, then sets the activity of their objects. The alpha
 * overloads build an activation action and pass it to a private setter for their type, which
 * checks for null, writes the alpha and runs the action. SetColor does these steps itself, while
 * GetSprite stands apart and turns a loaded texture into a sprite.
 */
#include "game/Utilities/UIHelper.h"

#include <functional>

#include "engine/assets/Addressables.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarn::Utilities::UIHelper {

namespace {
using Action = std::function<void()>;

// Reads the whole colour and writes it back with a new alpha, so red, green and blue survive. A
// canvas group is set through SetAlpha instead.
template <class G>
void SetColorAlpha(G* g, float a) {
    Engine::Color c = g->color();
    c.a = a;
    g->SetColor(c);
}

// The alpha write, then the action; a null element does neither.
void SetSpriteRendererAlpha(Engine::SpriteRenderer* sprite, float a, const Action& action) {
    if (!sprite) return;
    SetColorAlpha(sprite, a);
    if (action) action();
}
void SetImageAlpha(Engine::Image* image, float a, const Action& action) {
    if (!image) return;
    SetColorAlpha(image, a);
    if (action) action();
}
void SetCanvasAlpha(Engine::CanvasGroup* canvas, float a, const Action& action) {
    if (!canvas) return;
    canvas->SetAlpha(a);
    if (action) action();
}
void SetTextAlpha(Engine::Text* text, float a, const Action& action) {
    if (!text) return;
    SetColorAlpha(text, a);
    if (action) action();
}

// Captures the pointer without using it, so the action can be built even for a null element; the
// setters return before running it in that case.
template <class E>
Action Activate(E* e, bool active) {
    return [e, active] { e->gameObject()->SetActive(active); };
}
}  // namespace

void SetAlpha(Engine::SpriteRenderer* _sprite, float _a, bool _isActive) {
    SetSpriteRendererAlpha(_sprite, _a, Activate(_sprite, _isActive));
}
void SetAlpha(Engine::Image* _image, float _a, bool _isActive) {
    SetImageAlpha(_image, _a, Activate(_image, _isActive));
}
void SetAlpha(Engine::CanvasGroup* _canvas, float _a, bool _isActive) {
    SetCanvasAlpha(_canvas, _a, Activate(_canvas, _isActive));
}
void SetAlpha(Engine::Text* _text, float _a, bool _isActive) {
    SetTextAlpha(_text, _a, Activate(_text, _isActive));
}

void SetAlphaAndCheckActive(Engine::SpriteRenderer* _sprite, float _a) {
    SetSpriteRendererAlpha(_sprite, _a, Activate(_sprite, _a > 0));
}
void SetAlphaAndCheckActive(Engine::Image* _image, float _a) {
    SetImageAlpha(_image, _a, Activate(_image, _a > 0));
}
void SetAlphaAndCheckActive(Engine::CanvasGroup* _canvas, float _a) {
    SetCanvasAlpha(_canvas, _a, Activate(_canvas, _a > 0));
}
void SetAlphaAndCheckActive(Engine::Text* _text, float _a) {
    SetTextAlpha(_text, _a, Activate(_text, _a > 0));
}

void SetColor(Engine::Image* _image, Engine::Color _color, bool _isActive) {
    if (!_image) return;
    _image->SetColor(_color);
    _image->gameObject()->SetActive(_isActive);
}

void SetActive(Engine::GameObject* _target, bool _isShow) {
    // Unlike the setters above, which ignore null, this one reports it to the caller.
    if (!_target)
        throw Engine::NullReferenceException("Object reference not set to an instance of an object.");
    _target->SetActive(_isShow);
}

std::shared_ptr<Engine::Sprite> GetSprite(const std::string& _path) {
    auto texture = Engine::Addressables::LoadAssetAsync<Engine::Texture2D>(_path).WaitForCompletion();
    if (!texture) return nullptr;
    // The rectangle is in texture pixels: a 256 by 128 texture gives (0, 0, 256, 128).
    return Engine::Sprite::Create(
        texture,
        Engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        {0, 0});
}

}  // namespace Tarn::Utilities::UIHelper
