/*
 * Turns the safe area from pixels into anchor fractions; an object without a rect transform is
 * left untouched.
 */
#include "framework/Components/SafeAreaFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"

namespace Basalt::SafeAreaUtility {

void SafeAreaFitter::Awake() {
    Fit();
}

void SafeAreaFitter::Fit() {
    auto* rt = dynamic_cast<Engine::RectTransform*>(transform());
    if (!rt) return;
    Engine::Rect area = Engine::Screen::safeArea();
    float w = static_cast<float>(Engine::Screen::width());
    float h = static_cast<float>(Engine::Screen::height());
    Engine::Vector2 min{area.x / w, area.y / h};
    Engine::Vector2 max{(area.x + area.width) / w, (area.y + area.height) / h};
    // On a 2000-wide screen with x 100 and width 1860, max.x is 0.98; symmetric, it becomes 0.95,
    // from the left inset alone.
    if (m_symmetricX) max.x = 1 - area.x / w;
    if (m_symmetricY) max.y = 1 - area.y / h;
    rt->SetAnchorMin(min);
    rt->SetAnchorMax(max);
}

}  // namespace Basalt::SafeAreaUtility
