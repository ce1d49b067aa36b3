#pragma once
// The UI's one call for fading a canvas group or an image: shown at a start alpha, faded to an
// end alpha over a time, its object deactivated at the end when it was being hidden, then the
// callback. Without a time it jumps to the end state at once. A fade whose tween is killed runs
// none of its end; one completed early runs it at once.
#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Tarn::Utilities::TweenHelper {

// The started tween, or an empty one when none was started (no time, or no target). A missing
// target still calls back, so a caller that waits on the callback does not hang.
Engine::Tween Fade(Engine::CanvasGroup* _target, bool _isShow, float _from, float _to, float _time,
                   std::function<void()> _fnCallback = nullptr);
void Fade(Engine::Image* _target, bool _isShow, float _from, float _to, float _time = 0,
          std::function<void()> _fnCallback = nullptr);

}  // namespace Tarn::Utilities::TweenHelper
