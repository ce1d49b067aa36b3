/*
 * Drives the colour and active state of one image, at once or over a tween. Timed fades first fix
 * the end alpha with Target, then let EndsAtOnce settle the cases that need no tween. The others
 * run a tween that ends in OnMaskComplete, which sets the active state and runs the callback.
 * OnCurveAsync waits out the delay and keeps the tweening flag itself, while the other fades leave
 * both to ColorTween. The click callback is stored by OnColor and used up by the first click.
 */
#include "game/UI/MaskHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/UITweens.h"

namespace Tarn::UI {

namespace {
std::string ColorText(Engine::Color c) {
    return Engine::Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", c.r, c.g, c.b, c.a);
}
const char* BoolText(bool b) {
    return b ? "True" : "False";
}
// Fades ignore the given alpha: they end fully shown or fully hidden.
Engine::Color Target(bool isShow, Engine::Color color) {
    color.a = isShow ? 1.0f : 0.0f;
    return color;
}
// Straight line from (0, 0) to (1, 1): half the time gives half the change.
Engine::AnimationCurve LinearCurve() {
    return Engine::AnimationCurve::Linear(0, 0, 1, 1);
}
bool SameColor(Engine::Color a, Engine::Color b) {
    double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10;
}
}  // namespace

// The assigned image wins; otherwise this object's own image is looked up on each call. The result
// can be null, so callers check it.
Engine::Image* MaskHandler::Image() const {
    if (Engine::Image* image = m_mask.get()) return image;
    return GetComponent<Engine::Image>();
}

bool MaskHandler::IsActive() const {
    Engine::Image* image = Image();
    return image && image->gameObject()->activeInHierarchy() && image->enabled();
}

float MaskHandler::Alpha() const {
    Engine::Image* image = Image();
    // No image reads as fully transparent.
    return image ? image->color().a : 0.0f;
}

void MaskHandler::OnColor(bool isShow, Engine::Color color, Callback fnPointerClick) {
    DebugLog(
        Engine::Format("OnColor: {0}: {1}, {2}", gameObject()->name(), BoolText(isShow), ColorText(color)));
    // Stored before the image check, so the pending callback is replaced even when there is no
    // image to colour.
    m_fnPointerClick = std::move(fnPointerClick);
    Engine::Image* image = Image();
    if (!image) return;
    image->SetColor(color);
    image->gameObject()->SetActive(isShow);
}

bool MaskHandler::IsAt(Engine::Color target) const {
    Engine::Image* image = Image();
    return image && SameColor(image->color(), target);
}

bool MaskHandler::EndsAtOnce(bool isShow, Engine::Color target, float time, const Callback& fnCompleted) {
    // Zero or negative time skips the delay as well. Going through OnColor with an empty callback
    // also drops a pending click callback.
    if (time <= 0) {
        OnColor(isShow, target, {});
        if (fnCompleted) fnCompleted();
        return true;
    }
    // The alpha is part of the comparison, so a black image at alpha 0 still needs a fade to reach
    // black at alpha 1. On a match only the active state is set, and a pending click callback is
    // kept.
    if (IsAt(target)) {
        OnMaskComplete(isShow, fnCompleted);
        return true;
    }
    return false;
}

void MaskHandler::OnEase(bool isShow, Engine::Color color, float time, float delay, Engine::Ease ease,
                         Callback fnCompleted) {
    DebugLog(Engine::Format("OnEase: {0}: {1}, {2}, {3}", gameObject()->name(), BoolText(isShow), time,
                            ColorText(color)));
    Engine::Color target = Target(isShow, color);
    // EndsAtOnce takes the callback by reference, so it is still intact for the move below.
    if (EndsAtOnce(isShow, target, time, fnCompleted)) return;
    GetTweener(isShow, target, time, delay, ease, std::move(fnCompleted)).Play();
}

void MaskHandler::OnEaseBlack(bool isShow, float time, float delay, Engine::Ease ease, Callback fnCompleted) {
    OnEase(isShow, Engine::Color::black(), time, delay, ease, std::move(fnCompleted));
}

void MaskHandler::OnEaseWhite(bool isShow, float time, float delay, Engine::Ease ease, Callback fnCompleted) {
    OnEase(isShow, Engine::Color::white(), time, delay, ease, std::move(fnCompleted));
}

Engine::Tween MaskHandler::ColorTween(bool isShow, Engine::Color target, float time, float delay,
                                      Callback fnCompleted) {
    Engine::Image* image = Image();
    // Without an image the result is an empty tween and fnCompleted is never called.
    if (!image) return {};
    // The tween's callbacks may run after the mask or the image is gone, so they hold Refs and
    // check them instead of using raw pointers.
    Engine::Ref<MaskHandler> self(this);
    Engine::Ref<Engine::Image> shown(image);
    return Engine::UITweens::DOColor(image, target, time)
        .SetDelay(delay)
        .OnStart([self, shown] {
            if (MaskHandler* mask = self.get()) mask->m_isTweening = true;
            // A hidden mask has an inactive object, so it must be activated for a fade-in to be
            // seen.
            if (Engine::Image* i = shown.get()) i->gameObject()->SetActive(true);
        })
        .OnComplete([self, isShow, fnCompleted = std::move(fnCompleted)] {
            MaskHandler* mask = self.get();
            if (!mask) return;
            // Cleared before OnMaskComplete, so the callback already finds IsTweening false, and a
            // flag set by a new fade is not wiped afterwards.
            mask->m_isTweening = false;
            mask->OnMaskComplete(isShow, fnCompleted);
        });
}

Engine::Tween MaskHandler::GetTweener(bool isShow, Engine::Color color, float time, float delay,
                                      Engine::Ease ease, Callback fnCompleted) {
    // OnEase and OnEaseAsync pass a colour that has already been through Target; a second pass
    // gives the same alpha. Direct callers may pass any alpha.
    Engine::Tween tween = ColorTween(isShow, Target(isShow, color), time, delay, std::move(fnCompleted));
    if (tween.IsActive()) tween.SetEase(ease);
    return tween;
}

Engine::Task<void> MaskHandler::OnEaseAsync(bool isShow, Engine::Color color, float time, float delay,
                                            Engine::Ease ease) {
    DebugLog(Engine::Format("OnEaseAsync: {0}: {1}, {2}, {3}", gameObject()->name(), BoolText(isShow), time,
                            ColorText(color)));
    Engine::Color target = Target(isShow, color);
    if (EndsAtOnce(isShow, target, time, {})) co_return;
    Engine::Tween tween = GetTweener(isShow, target, time, delay, ease, {});
    // With no image there is no tween to wait for, so the task ends here.
    if (!tween.IsActive()) co_return;
    tween.Play();
    co_await tween.AwaitCompletion();
}

void MaskHandler::OnCurveColor(bool isShow, Engine::Color color, float time, float delay,
                               std::optional<Engine::AnimationCurve> ease, Callback fnCompleted) {
    DebugLog(Engine::Format("OnCurveColor: {0}: {1}, {2}, {3}", gameObject()->name(), BoolText(isShow), time,
                            ColorText(color)));
    Engine::Color target = Target(isShow, color);
    if (EndsAtOnce(isShow, target, time, fnCompleted)) return;
    Engine::Tween tween = ColorTween(isShow, target, time, delay, std::move(fnCompleted));
    if (!tween.IsActive()) return;
    tween.SetEase(ease ? *ease : LinearCurve()).Play();
}

Engine::Task<void> MaskHandler::OnCurveAsync(bool isShow, Engine::Color color, float time, float delay,
                                             std::optional<Engine::AnimationCurve> ease) {
    DebugLog(Engine::Format("OnCurveAsync: {0}: {1}, {2}, {3}", gameObject()->name(), BoolText(isShow), time,
                            ColorText(color)));
    Engine::Color target = Target(isShow, color);
    if (EndsAtOnce(isShow, target, time, {})) co_return;
    Engine::AnimationCurve curve = ease ? std::move(*ease) : LinearCurve();
    // The wait comes before the image lookup, so the image used is the one present when the fade
    // begins, and the flag stays unset during the delay.
    if (delay > 0) co_await Engine::Delay(delay, false);
    Engine::Image* image = Image();
    if (!image) co_return;
    m_isTweening = true;
    image->gameObject()->SetActive(true);
    Engine::Tween tween = Engine::UITweens::DOColor(image, target, time).SetEase(curve);
    co_await tween.AwaitCompletion();
    m_isTweening = false;
    OnMaskComplete(isShow, {});
}

// The active state is set before the callback, which therefore finds the mask already shown or
// hidden. The callback runs even when there is no image.
void MaskHandler::OnMaskComplete(bool isShow, const Callback& fnCompleted) {
    if (Engine::Image* image = Image()) image->gameObject()->SetActive(isShow);
    if (fnCompleted) fnCompleted();
}

void MaskHandler::OnPointerClick(Engine::PointerEventData&) {
    // Taken out before the call, so one callback serves one click, and a new one set through
    // OnColor during the call is kept. The explicit null is needed because a moved-from
    // std::function is left in an unspecified state.
    Callback fn = std::move(m_fnPointerClick);
    m_fnPointerClick = nullptr;
    if (fn) fn();
}

void MaskHandler::DebugLog(const std::string& text) const {
    // The flag gates only the output; callers have already formatted the text.
    if (IsDebug) Engine::Debug::Log(text);
}

void MaskHandler::Reflect(Engine::TypeBuilder<MaskHandler>& t) {
    t.Field("m_mask", &MaskHandler::m_mask);
    t.Field("IsDebug", &MaskHandler::IsDebug);
}

namespace {
const Engine::RegisterComponent<MaskHandler> kMaskHandlerComponent;
}  // namespace

}  // namespace Tarn::UI
