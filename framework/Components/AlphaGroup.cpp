/*
 * Checks each frame whether the alpha has changed and, if so, writes it to the captured elements.
 * Capture runs once, before the first write, so the recorded alphas are the elements' own.
 */
#include "framework/Components/AlphaGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Components/RichTextAlphaAdapter.h"
#include "framework/Extensions/ImageExtension.h"
#include "framework/Extensions/ObjectExtension.h"
#include "framework/Extensions/SpriteRendererExtension.h"

namespace Basalt {

void AlphaGroup::Capture() {
    m_latestValue = m_value;
    for (auto* text : gameObject()->GetComponentsInChildren<Engine::Text>())
        ObjectExtension::AddOrGetComponent<RichTextAlphaAdapter>(text->gameObject());
    m_components.clear();
    for (auto* r : gameObject()->GetComponentsInChildren<Engine::SpriteRenderer>())
        m_components.emplace_back(r, r->color().a);
    for (auto* i : gameObject()->GetComponentsInChildren<Engine::Image>())
        m_components.emplace_back(i, i->color().a);
    for (auto* t : gameObject()->GetComponentsInChildren<Engine::Text>())
        m_components.emplace_back(t, t->color().a);
    m_isInitialize = true;
}

void AlphaGroup::Update() {
    // Both values start at 0, so nothing is captured or touched until the value leaves 0.
    // Switching m_ignoreBaseValue alone has no effect until the value next changes.
    if (Engine::Mathf::Approximately(m_value, m_latestValue)) return;
    if (!m_isInitialize) Capture();
    for (auto& [ref, base] : m_components) {
        Engine::Component* c = ref.get();
        if (!c) continue;
        // Multiplies the captured alpha, not the current one, so changes do not pile up: with a
        // base of 0.5, a value of 0.4 gives 0.2, and a later 1 brings back 0.5.
        float alpha = m_ignoreBaseValue ? m_value : m_value * base;
        if (auto* r = dynamic_cast<Engine::SpriteRenderer*>(c)) {
            SpriteRendererExtension::SetAlpha(r, alpha);
        } else if (auto* i = dynamic_cast<Engine::Image*>(c)) {
            ImageExtension::SetAlpha(i, alpha);
        } else if (auto* t = dynamic_cast<Engine::Text*>(c)) {
            Engine::Color col = t->color();
            col.a = alpha;
            t->SetColor(col);
        }
    }
    m_latestValue = m_value;
}

}  // namespace Basalt
