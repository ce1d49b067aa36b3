// The dialog's small layout and animation components: the fader, the mover and the orientation
// switcher.
#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/async/NextFrame.h"
#include "engine/async/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "services/RateMe/OrientationSwitcher.h"
#include "services/RateMe/UIFader.h"
#include "services/RateMe/UIObjectMover.h"

namespace Marquee::RateMeExperience {

void UIFader::OnEnable() {
    // Each enabling of the component starts the fade again from transparent.
    if (_canvasGroup) StartCoroutine(FadeIn());
}

Engine::Routine UIFader::FadeIn() {
    // Set before the delay, so the group stays invisible while it waits.
    _canvasGroup->SetAlpha(0.0f);
    if (_delayBeforeStart > 0) co_await Engine::WaitForSeconds{_delayBeforeStart};
    // Read again after the wait: the group may have gone, or its alpha may have been changed
    // meanwhile, and the fade goes on from that value.
    float start = _canvasGroup ? _canvasGroup->alpha() : 0.0f;
    float elapsed = 0.0f;
    while (elapsed < _fadeInDuration && _canvasGroup) {
        elapsed += Engine::Time::deltaTime();
        // Scales the progress into the range left above start: from start 0.2, halfway gives 0.2 +
        // 0.5 * 0.8 = 0.6. The clamp makes a last frame that overshoots the duration land on 1.
        _canvasGroup->SetAlpha(start + std::clamp(elapsed / _fadeInDuration, 0.0f, 1.0f) * (1.0f - start));
        co_await Engine::NextFrame{};
    }
}

void UIFader::Reflect(Engine::TypeBuilder<UIFader>& t) {
    t.Field("_canvasGroup", &UIFader::_canvasGroup);
    t.Field("_fadeInDuration", &UIFader::_fadeInDuration);
    t.Field("_delayBeforeStart", &UIFader::_delayBeforeStart);
}

void UIObjectMover::OnEnable() {
    StartCoroutine(Move());
}

Engine::Routine UIObjectMover::Move() {
    // The object keeps its present position during the delay; _startPoint applies only from the
    // first step of the loop.
    if (_delayBeforeStart > 0) co_await Engine::WaitForSeconds{_delayBeforeStart};
    float elapsed = 0.0f;
    while (elapsed < _movementDuration) {
        // The loop is entered only with a duration above 0, so this never divides by zero.
        float t = elapsed / _movementDuration;
        // Eases out, fast at first and slowing toward the end: a quarter of the time gives 0.4375
        // of the way, half the time 0.75.
        float p = std::clamp(t * (2.0f - t), 0.0f, 1.0f);
        transform()->SetLocalPosition(_startPoint + (_endPoint - _startPoint) * p);
        elapsed += Engine::Time::deltaTime();
        co_await Engine::NextFrame{};
    }
    // The loop ends before its progress reaches 1, so this step lands exactly on the end point.
    // With a duration of 0 it is the whole move.
    transform()->SetLocalPosition(_endPoint);
}

void UIObjectMover::Reflect(Engine::TypeBuilder<UIObjectMover>& t) {
    t.Field("_startPoint", &UIObjectMover::_startPoint);
    t.Field("_endPoint", &UIObjectMover::_endPoint);
    t.Field("_movementDuration", &UIObjectMover::_movementDuration);
    t.Field("_delayBeforeStart", &UIObjectMover::_delayBeforeStart);
}

// Fills only empty slots, so references assigned beforehand win over the lookup by child name. A
// child that is not found leaves its slot empty, and the next SetOrientation looks again.
void OrientationSwitcher::FillReferences() {
    auto child = [this](Engine::Ref<Engine::GameObject>& slot, const char* name) {
        if (slot) return;
        if (Engine::Transform* t = transform()->Find(name)) slot = t->gameObject();
    };
    child(landscape, "Landscape");
    child(portrait, "Portrait");
    child(landscapeTablet, "LandscapeTablet");
    child(portraitTablet, "PortraitTablet");
    if (!rectTransform) rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    if (!canvasScalar) canvasScalar = GetComponent<Engine::CanvasScaler>();
}

void OrientationSwitcher::Awake() {
    FillReferences();
    // Only these two designs are required; the tablet forms may be missing.
    if (!landscape || !portrait) {
        Engine::Debug::LogError("Landscape or Portrait view missing in OrientationSwitcher");
        gameObject()->SetActive(false);
        return;
    }
    SetOrientation();
}

void OrientationSwitcher::LateUpdate() {
    if (!rectTransform) return;
    Engine::Rect r = rectTransform->rect();
    // SetOrientation stores the size it handled, so an unchanged rectangle costs only this
    // comparison. The initial -1 by -1 matches no real size.
    if (r.width != m_lastSize.x || r.height != m_lastSize.y) SetOrientation();
}

void OrientationSwitcher::SetOrientation() {
    if (!landscape || !portrait) return;
    FillReferences();
    if (!rectTransform) return;
    Engine::Rect r = rectTransform->rect();
    float w = r.width, h = r.height;
    m_lastSize = {w, h};
    // A square rectangle counts as landscape.
    bool isPortrait = h > w;
    landscape->SetActive(!isPortrait);
    portrait->SetActive(isPortrait);
    if (canvasScalar) {
        canvasScalar->referenceResolution = isPortrait ? portraitRR : landscapeRR;
        canvasScalar->matchWidthOrHeight = isPortrait ? 0.8f : 0.2f;
    }
    float shorter = std::min(w, h);
    // 1024 by 768 gives 1.33, below the 1.5 cutoff, so it is a tablet; 1920 by 1080 gives 1.78 and
    // is not. The test for a shorter side above 0 keeps an empty rectangle from dividing by zero.
    bool tablet = shorter > 0 && std::max(w, h) / shorter < TABLETRATIOCUTOFF;
    // The tablet forms replace the designs switched on above. Without landscapeTablet this branch
    // is skipped and the plain designs stay, even on a tablet shape.
    if (tablet && landscapeTablet) {
        landscapeTablet->SetActive(!isPortrait);
        if (portraitTablet) portraitTablet->SetActive(isPortrait);
        landscape->SetActive(false);
        portrait->SetActive(false);
    } else if (landscapeTablet) {
        landscapeTablet->SetActive(false);
        if (portraitTablet) portraitTablet->SetActive(false);
    }
}

void OrientationSwitcher::Reflect(Engine::TypeBuilder<OrientationSwitcher>& t) {
    t.Field("rectTransform", &OrientationSwitcher::rectTransform);
    t.Field("canvasScalar", &OrientationSwitcher::canvasScalar);
    t.Field("landscape", &OrientationSwitcher::landscape);
    t.Field("portrait", &OrientationSwitcher::portrait);
    t.Field("landscapeTablet", &OrientationSwitcher::landscapeTablet);
    t.Field("portraitTablet", &OrientationSwitcher::portraitTablet);
    t.Field("landscapeRR", &OrientationSwitcher::landscapeRR);
    t.Field("portraitRR", &OrientationSwitcher::portraitRR);
}

namespace {
const Engine::RegisterComponent<UIFader> kUIFaderComponent;
const Engine::RegisterComponent<UIObjectMover> kUIObjectMoverComponent;
const Engine::RegisterComponent<OrientationSwitcher> kOrientationSwitcherComponent;
}  // namespace

}  // namespace Marquee::RateMeExperience
