/*
 * Moves two bars by animating their anchored y, with one sequence at a time held in
 * m_playingTween. Awake sizes the bars and parks them inactive at offset 0; Show resizes,
 * activates and slides them in by the bar height, and Hide slides them back to 0 before
 * deactivating them. The upper bar speaks for both when state is read: its active flag means
 * shown, and its height sets the hide time.
 */
#include "game/UI/Ingame/LetterBoxHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tween/EaseNames.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Tarn::UI {

namespace {
// Animates y alone and rereads x on each step, so other code may move the bar sideways meanwhile.
// The Ref is checked at each access, so a slide that outlasts its bar does nothing.
Engine::Tween SlideY(Engine::RectTransform* bar, float y, float duration) {
    Engine::Ref<Engine::RectTransform> ref(bar);
    return Engine::Tweens::To<float>([ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
                                     [ref](float v) {
                                         if (!ref) return;
                                         Engine::Vector2 p = ref->anchoredPosition();
                                         ref->SetAnchoredPosition({p.x, v});
                                     },
                                     y, duration)
        .SetTarget(bar);
}
}  // namespace

void LetterBoxHandler::Awake() {
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    if (w > 0) {
        // Scales the screen to a width of 1920 and gives each bar half of the height beyond 1080.
        // A 2048x1536 screen becomes 1440 high, so each bar gets (1440 - 1080) / 2 = 180. At 16:9
        // the result is 0, and the field keeps its set value.
        const float candidate = (h * 1920.0f / w - 1080.0f) * 0.5f;
        if (candidate > m_heightUnit) m_heightCinema = candidate;
    }
    SetSize(m_heightUnit);
    ResetPosition();
    if (m_upper) m_upper->gameObject()->SetActive(false);
    if (m_lower) m_lower->gameObject()->SetActive(false);
}

void LetterBoxHandler::SetSize(float barHeight) {
    const Engine::Vector2 size(static_cast<float>(Engine::Screen::width()) + 2, barHeight + 2);
    if (m_upper) m_upper->SetSizeDelta(size);
    if (m_lower) m_lower->SetSizeDelta(size);
}

void LetterBoxHandler::ResetPosition() {
    if (m_upper) m_upper->SetAnchoredPosition({0, 0});
    if (m_lower) m_lower->SetAnchoredPosition({0, 0});
}

void LetterBoxHandler::KillPlayingTween() {
    if (m_playingTween.IsActive()) m_playingTween.Kill();
}

bool LetterBoxHandler::IsShown() const {
    return m_upper && m_upper->gameObject()->activeSelf();
}

float LetterBoxHandler::UpperHeight() const {
    return m_upper ? m_upper->sizeDelta().y : 0;
}

float LetterBoxHandler::UpperOffset() const {
    return m_upper ? 0.0f - m_upper->anchoredPosition().y : 0;
}

void LetterBoxHandler::Show(bool isCinema) {
    if (!m_upper || !m_lower) return;
    const float barHeight = isCinema ? m_heightCinema : m_heightUnit;
    // UpperHeight includes the margin of 2, so while the bars are active a repeat of the same
    // height is skipped too: 60 < 62.
    if (IsShown() && barHeight < UpperHeight()) {
        Engine::Debug::Log("LetterBox: 略過不處理");
        return;
    }
    KillPlayingTween();
    Engine::Debug::Log(Engine::Format("[LetterBox] show {0} from {1} over {2} s", barHeight, UpperOffset(),
                                      barHeight / m_heightUnit * m_moveTime));
    SetSize(barHeight);
    // Time grows with height to keep the speed equal: with the default 60 and 1 s, a bar of 180
    // takes 3 s.
    const float duration = barHeight / m_heightUnit * m_moveTime;
    Engine::Ref<Engine::RectTransform> upper = m_upper, lower = m_lower;
    Engine::Sequence s = Engine::Tweens::NewSequence();
    // The bars were left inactive by Awake or the last Hide, so they are switched on before the
    // slide starts.
    s.AppendCallback([upper] {
         if (upper) upper->gameObject()->SetActive(true);
     })
        .AppendCallback([lower] {
            if (lower) lower->gameObject()->SetActive(true);
        })
        .Append(SlideY(m_upper.get(), -barHeight, duration).SetEase(m_easing))
        .Join(SlideY(m_lower.get(), barHeight, duration).SetEase(m_easing))
        .AppendCallback(
            [barHeight] { Engine::Debug::Log(Engine::Format("[LetterBox] shown at {0}", barHeight)); });
    s.SetTarget(this);
    m_playingTween = s;
    m_playingTween.Play();
}

void LetterBoxHandler::Hide() {
    if (!m_upper || !m_lower) return;
    const float duration = UpperHeight() / m_heightUnit * m_moveTime;
    KillPlayingTween();
    Engine::Debug::Log(Engine::Format("[LetterBox] hide from {0} over {1} s", UpperOffset(), duration));
    Engine::Ref<Engine::RectTransform> upper = m_upper, lower = m_lower;
    Engine::Sequence s = Engine::Tweens::NewSequence();
    // Deactivation waits for the slide's end, so IsShown stays true while the bars move out.
    s.Append(SlideY(m_upper.get(), 0, duration).SetEase(m_easing))
        .Join(SlideY(m_lower.get(), 0, duration).SetEase(m_easing))
        .AppendCallback([upper] {
            if (upper) upper->gameObject()->SetActive(false);
        })
        .AppendCallback([lower] {
            if (lower) lower->gameObject()->SetActive(false);
            Engine::Debug::Log("[LetterBox] hidden");
        });
    s.SetTarget(this);
    m_playingTween = s;
    m_playingTween.Play();
}

void LetterBoxHandler::Reflect(Engine::TypeBuilder<LetterBoxHandler>& t) {
    t.Field("m_upper", &LetterBoxHandler::m_upper);
    t.Field("m_lower", &LetterBoxHandler::m_lower);
    t.Field("m_moveTime", &LetterBoxHandler::m_moveTime);
    t.Field("m_easing", &LetterBoxHandler::m_easing);
    t.Field("m_heightUnit", &LetterBoxHandler::m_heightUnit);
    t.Field("m_heightCinema", &LetterBoxHandler::m_heightCinema);
}

}  // namespace Tarn::UI
