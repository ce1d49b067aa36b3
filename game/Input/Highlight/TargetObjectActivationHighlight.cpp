/*
 * Looks up the target's image once in Awake, then switches the object and the image's alpha
 * together in SetHighlight.
 */
#include "game/Input/Highlight/TargetObjectActivationHighlight.h"

#include "framework/Extensions/ImageExtension.h"

namespace Tarn::Inputs::Highlight {

void TargetObjectActivationHighlight::Awake() {
    Engine::GameObject* t = _target();
    highlightImg = t ? t->GetComponent<Engine::Image>() : nullptr;
    // Read before SetHighlight can write 0 to it: an image made at alpha 0.6 goes back to 0.6 when
    // switched on.
    if (Engine::Image* img = highlightImg.get()) m_defaultAlpha = img->color().a;
}

void TargetObjectActivationHighlight::SetHighlight(bool on) {
    if (Engine::GameObject* t = _target()) t->SetActive(on);
    if (Engine::Image* img = highlightImg.get()) ImageExtension::SetAlpha(img, on ? m_defaultAlpha : 0);
}

void TargetObjectActivationHighlight::Reflect(Engine::TypeBuilder<TargetObjectActivationHighlight>& t) {
    t.Field("target", &TargetObjectActivationHighlight::target);
}

}  // namespace Tarn::Inputs::Highlight
