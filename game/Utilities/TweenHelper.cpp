/*
 * Fades a canvas group or an image through two overloads that share the same three paths: no
 * target, a timed tween, or a jump to the end state. On the timed path the callback waits for the
 * tween's completion; on the other two it runs before the call returns.
 */
#include "game/Utilities/TweenHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/Utilities/UIHelper.h"

namespace Tarn::Utilities::TweenHelper {

Engine::Tween Fade(Engine::CanvasGroup* _target, bool _isShow, float _from, float _to, float _time,
                   std::function<void()> _fnCallback) {
    if (!_target) {
        if (_fnCallback) _fnCallback();
        return {};
    }
    if (_time > 0) {
        // Activates the object even for a hide, so the tween starts visibly from `_from`.
        UIHelper::SetAlpha(_target, _from, true);
        // The handler outlives this call, so it holds a Ref and tests it before touching the
        // object.
        Engine::Ref<Engine::CanvasGroup> target(_target);
        return Engine::UITweens::DOFade(_target, _to, _time).OnComplete([target, _isShow, _fnCallback] {
            if (!_isShow && target) target->gameObject()->SetActive(false);
            if (_fnCallback) _fnCallback();
        });
    }
    // `_isShow` has no part here: activity follows `_to`.
    UIHelper::SetAlphaAndCheckActive(_target, _to);
    if (_fnCallback) _fnCallback();
    return {};
}

void Fade(Engine::Image* _target, bool _isShow, float _from, float _to, float _time,
          std::function<void()> _fnCallback) {
    if (!_target) {
        if (_fnCallback) _fnCallback();
        return;
    }
    if (_time > 0) {
        UIHelper::SetAlpha(_target, _from, true);
        Engine::Ref<Engine::Image> target(_target);
        Engine::UITweens::DOFade(_target, _to, _time).OnComplete([target, _isShow, _fnCallback] {
            if (!_isShow && target) UIHelper::SetActive(target->gameObject(), false);
            if (_fnCallback) _fnCallback();
        });
        return;
    }
    UIHelper::SetAlphaAndCheckActive(_target, _to);
    if (_fnCallback) _fnCallback();
}

}  // namespace Tarn::Utilities::TweenHelper
