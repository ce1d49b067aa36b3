/*
 * Compares the colour with the last one applied and, on a change, looks the elements up afresh and
 * overwrites their whole colour, alpha included.
 */
#include "framework/Components/ColorGroup.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Basalt {

void ColorGroup::Update() {
    if (m_value == m_latestValue) return;
    for (auto* r : gameObject()->GetComponentsInChildren<Engine::SpriteRenderer>()) r->SetColor(m_value);
    for (auto* i : gameObject()->GetComponentsInChildren<Engine::Image>()) i->SetColor(m_value);
    m_latestValue = m_value;
}

}  // namespace Basalt
