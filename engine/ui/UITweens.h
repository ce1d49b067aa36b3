#pragma once
// Tweens of UI values, each tagged with its target (so it ends silently with it).
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Graphic;
}  // namespace Engine

namespace Engine::UITweens {

// The group's alpha to `endValue`.
Tween DOFade(CanvasGroup* target, float endValue, float duration);
// The alpha of the graphic's colour to `endValue` (red, green and blue untouched).
Tween DOFade(Graphic* target, float endValue, float duration);
Tween DOColor(Graphic* target, Color endValue, float duration);

}  // namespace Engine::UITweens
