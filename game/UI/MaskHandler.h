#pragma once
// One full-screen colour image that fades the screen to or from a colour and catches taps while
// it is up. Fades go between hidden (alpha 0, image object inactive) and shown (alpha 1, active);
// only the instant OnColor sets any other alpha. Nothing cancels a running fade: the one that
// completes last decides the end state.
#include <functional>
#include <optional>
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Tarn::UI {

class MaskHandler : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
public:
    using Callback = std::function<void()>;

    Engine::Ref<Engine::Image> m_mask;
    bool IsDebug = false;

    bool IsTweening() const { return m_isTweening; }
    // The image is active and enabled.
    bool IsActive() const;
    float Alpha() const;

    // At once: the colour as given (alpha included), shown or hidden; the click callback replaces
    // the pending one (empty clears it).
    void OnColor(bool isShow, Engine::Color color, Callback fnPointerClick);
    // A fade to the colour at alpha 1 (shown) or 0 (hidden); fire-and-forget.
    void OnEase(bool isShow, Engine::Color color, float time, float delay, Engine::Ease ease,
                Callback fnCompleted);
    void OnEaseBlack(bool isShow, float time, float delay, Engine::Ease ease, Callback fnCompleted);
    void OnEaseWhite(bool isShow, float time, float delay, Engine::Ease ease, Callback fnCompleted);
    // The colour tween itself, for callers that await it; it starts moving on the next frame.
    Engine::Tween GetTweener(bool isShow, Engine::Color color, float time, float delay, Engine::Ease ease,
                             Callback fnCompleted);
    // OnEase as a wait: completes when the mask has arrived.
    Engine::Task<void> OnEaseAsync(bool isShow, Engine::Color color, float time, float delay,
                                   Engine::Ease ease);
    // Fades shaped by a curve over 0..1 (none: linear).
    void OnCurveColor(bool isShow, Engine::Color color, float time, float delay,
                      std::optional<Engine::AnimationCurve> ease, Callback fnCompleted);
    Engine::Task<void> OnCurveAsync(bool isShow, Engine::Color color, float time, float delay,
                                    std::optional<Engine::AnimationCurve> ease);
    void OnMaskComplete(bool isShow, const Callback& fnCompleted);

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void DebugLog(const std::string& text) const;

    static void Reflect(Engine::TypeBuilder<MaskHandler>& t);

private:
    Engine::Image* Image() const;
    bool IsAt(Engine::Color target) const;
    // A fade of no time, or to the colour already shown, ends inside the call; true when it did.
    bool EndsAtOnce(bool isShow, Engine::Color target, float time, const Callback& fnCompleted);
    // The colour tween with the start and completion steps every fade shares; not yet shaped.
    Engine::Tween ColorTween(bool isShow, Engine::Color target, float time, float delay,
                             Callback fnCompleted);

    Callback m_fnPointerClick;
    bool m_isTweening = false;
};

}  // namespace Tarn::UI
