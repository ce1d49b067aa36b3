/*
 * Runs the credits from a black screen to the final callback. Show starts Display, which uncovers
 * the screen and sets two state machines going: SwitchState_Main leads from the team pages to the
 * roll and the end, SwitchState_BGM from the theme to the second tune or to silence. The stages
 * are coroutines that nobody waits for, while Update moves the roll and watches for its end and
 * the theme's. The roll ends by its markers or by a confirmed skip question, and both ways meet in
 * OnRollEnd.
 */
#include "game/UI/Credit/CreditHandler.h"

#include "audio/BGMManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UITweens.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Languages/LanguageManager.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/Credit/CreditPage.h"
#include "game/UI/MaskHandler.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/UIHelper.h"

namespace Tarn::UI {

namespace {

constexpr Engine::Color kBlack{0, 0, 0, 1};

DialogUI* Dialog() {
    // IsAwakened is asked first, so the manager is not used before it is up; callers must handle
    // null.
    return UIManager::IsAwakened() ? UIManager::I()->Dialog() : nullptr;
}

}  // namespace

void CreditHandler::Awake() {
    // Half the height in pixels, which Update turns into pixels per world unit.
    m_screenHeightHalf = Engine::Screen::height() * 0.5f;
    if (Engine::Transform* roll = m_roll.get()) roll->gameObject()->SetActive(false);
    Utilities::UIHelper::SetAlpha(m_thanks.get(), 0, false);
    SkipEnd(false, false);
    if (MaskHandler* mask = m_mask.get()) mask->OnColor(false, kBlack, nullptr);
    // The handler hides itself until Display switches it on, so creating the screen shows nothing
    // yet.
    gameObject()->SetActive(false);
}

void CreditHandler::Show(bool isHotKey, std::function<void()> fnCompleted) {
    m_isHotKey = isHotKey;
    // Stored before Display starts, because OnEnd takes it from here when the run is over.
    CompletedEvent = std::move(fnCompleted);
    Display().Forget();
}

void CreditHandler::Trigger(const std::string& name) {
    if (Engine::Animator* animator = m_animator.get()) animator->SetTrigger(name);
}

// Waits until the fade has finished; a null group ends at once, so callers need not test. The
// curve is taken by value, so the coroutine keeps its own copy while suspended.
Engine::Task<void> CreditHandler::FadeGroup(Engine::CanvasGroup* group, float to, float time,
                                            Engine::AnimationCurve ease) {
    if (!group) co_return;
    co_await Engine::UITweens::DOFade(group, to, time).SetEase(ease).AwaitCompletion();
}

Engine::Task<void> CreditHandler::Display() {
    MaskHandler* mask = m_mask.get();
    // Black goes up before the object is switched on, so the page behind it is not seen until the
    // mask fades away.
    if (mask) mask->OnColor(true, kBlack, nullptr);
    gameObject()->SetActive(true);
    if (mask)
        co_await mask->OnCurveAsync(false, kBlack, m_paramTeam_MaskFadeIn.Time, m_paramTeam_MaskFadeIn.Delay,
                                    m_paramTeam_MaskFadeIn.Curve);
    SwitchState_Main(MainState::Team);
    SwitchState_BGM(BGMState::Theme);
}

void CreditHandler::SwitchState_Main(MainState state) {
    // Asking for the current state again does nothing, so a stage is not started twice in a row.
    if (state == m_state) return;
    Engine::Debug::Log("[Credit] " + Engine::EnumToString(state), this);
    switch (state) {
        case MainState::Team:
            OnTeam().Forget();
            break;
        case MainState::Roll:
            OnRollStart().Forget();
            break;
        case MainState::End:
            OnEnd().Forget();
            break;
        default:
            break;
    }
    m_state = state;
}

Engine::Task<void> CreditHandler::OnTeam() {
    co_await Engine::Delay(m_delayPageStart, false);
    for (auto& page : m_pages) {
        // Each page is awaited through its whole show and hide, so pages never overlap. Empty
        // entries are skipped, and with no pages at all the roll follows directly after the delay.
        if (CreditPage* p = page.get()) co_await FilpPageAsync(p);
    }
    SwitchState_Main(MainState::Roll);
}

Engine::Task<void> CreditHandler::FilpPageAsync(CreditPage* page) {
    // The page could be destroyed during any of the waits, so it is held as a Ref and tested again
    // after the delays.
    Engine::Ref<CreditPage> kept(page);
    Trigger(m_prifixOnTeam);
    // Leaves the animator time for the page turn before the new page fades in.
    co_await Engine::Delay(m_timePageFilp, false);
    if (!kept) co_return;
    Engine::Debug::Log("[Credit] page: " + kept->gameObject()->name(), this);
    co_await kept->Show(m_paramTeam_PageFade.TimeIn, m_paramTeam_PageFade.CurveIn);
    co_await Engine::Delay(m_paramTeam_PageFade.TimeWaiting, false);
    if (!kept) co_return;
    co_await kept->Hide(m_paramTeam_PageFade.TimeOut, m_paramTeam_PageFade.CurveOut);
}

Engine::Task<void> CreditHandler::OnRollStart() {
    Trigger(m_prifixOnRoll);
    co_await Engine::Delay(m_delayRollStart, false);
    if (Engine::Transform* roll = m_roll.get()) roll->gameObject()->SetActive(true);
    if (Engine::Transform* line = m_stopLine.get()) line->gameObject()->SetActive(true);
    Engine::CanvasGroup* skip = m_skip.get();
    Utilities::UIHelper::SetAlpha(skip, 0, true);
    // Set before the skip button fades in, so the roll is already moving during that fade.
    m_isRolling = true;
    Engine::Debug::Log("[Credit] the roll starts", this);
    if (!skip) co_return;
    co_await FadeGroup(skip, 1, m_paramSkipFade.Time, m_paramSkipFade.Curve);
    // Only a fully visible button can be pressed. The member is read again because the group may
    // have gone during the fade.
    if (Engine::CanvasGroup* s = m_skip.get()) s->SetInteractable(true);
}

void CreditHandler::Update() {
    if (m_isRolling) {
        Engine::Transform* roll = m_roll.get();
        Engine::Camera* camera = Engine::Camera::main();
        // Without a camera, or with a size that is not positive, 1 is used, which avoids a
        // division by zero.
        const float size = camera && camera->orthographicSize() > 0 ? camera->orthographicSize() : 1.0f;
        // Half the screen height divided by the camera size gives pixels per world unit: 1080
        // pixels high and size 5 make 540 / 5 = 108. A speed of 2 over a frame of 0.02 seconds
        // then moves the roll 2 * 0.02 * 108 = 4.32 upwards.
        if (roll)
            roll->Translate(Engine::Vector3::up() *
                            (m_speedRollMove * Engine::Time::deltaTime() * (m_screenHeightHalf / size)));
        Engine::Transform* line = m_stopLine.get();
        Engine::Transform* upper = m_triggerUpper.get();
        // The end is found by position and not by time: the roll is over once the stop line has
        // risen above the upper marker.
        if (line && upper && line->position().y > upper->position().y) {
            // Cleared first, so the next frame does not end the roll again.
            m_isRolling = false;
            OnRollEnd();
        }
    }
    // The length stays out of play until it is positive, that is, until PlayBGM has reported one.
    // Once the state has become Stop, the second tune can no longer start from here.
    if (m_bgmState == BGMState::Theme && m_totalThemeSeconds > 0) {
        const double seconds = (Engine::Clock::UtcNow() - m_tickThemeSeconds).TotalSeconds();
        if (seconds >= m_totalThemeSeconds) SwitchState_BGM(BGMState::Second);
    }
}

void CreditHandler::OnRollEnd() {
    // The roll may finish while the skip question is still open; the question is then taken down,
    // as there is nothing left to skip.
    if (m_isShowDialog)
        if (DialogUI* dialog = Dialog()) dialog->Hidden();
    SkipEnd(false, true);
    SwitchState_Main(MainState::End);
    SwitchState_BGM(BGMState::Stop);
}

void CreditHandler::TriggerEnd() {
    DialogUI* dialog = Dialog();
    if (!dialog) return;
    // Opening the question does not pause the roll, so this flag tells OnRollEnd whether a dialog
    // has to be hidden.
    m_isShowDialog = true;
    Engine::Debug::Log("[Credit] the skip question", this);
    Engine::Ref<CreditHandler> self(this);
    dialog->ConfirmAndCancel(
        Languages::LanguageManager::I()->GetMessage(m_keyGoHome),
        [self] {
            if (!self) return;
            // Cleared before OnRollEnd, which would otherwise hide the dialog that is just being
            // answered.
            self->m_isShowDialog = false;
            // The roll stops with the skip, so its markers cannot end it a second time.
            self->m_isRolling = false;
            self->OnRollEnd();
        },
        [self] {
            // Cancelling only forgets the question, since the roll has kept moving behind it.
            if (self) self->m_isShowDialog = false;
        },
        false, true);
}

void CreditHandler::SkipEnd(bool isShow, bool isTween) {
    Engine::CanvasGroup* skip = m_skip.get();
    if (!skip) return;
    const float target = isShow ? 1.0f : 0.0f;
    // An earlier fade is stopped first, so that two fades do not pull the same alpha in different
    // directions.
    m_skipFade.Kill();
    if (!isTween) {
        skip->SetInteractable(isShow);
        Utilities::UIHelper::SetAlpha(skip, target, isShow);
        return;
    }
    // Not pressable while fading, in either direction; the completion step below switches it on
    // again only when showing.
    skip->SetInteractable(false);
    // The fade starts from the opposite end: hiding sets the alpha to 1 - 0 = 1 and runs to 0,
    // showing sets 0 and runs to 1.
    Utilities::UIHelper::SetAlpha(skip, 1 - target, true);
    Engine::Ref<Engine::CanvasGroup> group(skip);
    m_skipFade = Engine::UITweens::DOFade(skip, target, m_paramSkipFade.Time)
                     .SetEase(m_paramSkipFade.Curve)
                     .OnComplete([group, isShow] {
                         if (!group) return;
                         if (!isShow) group->gameObject()->SetActive(false);
                         group->SetInteractable(isShow);
                     });
}

Engine::Task<void> CreditHandler::OnEnd() {
    Trigger(m_prifixOnEnd);
    if (MaskHandler* mask = m_mask.get())
        co_await mask->OnCurveAsync(true, kBlack, m_paramEnd_MaskFadeIn.Time, m_paramEnd_MaskFadeIn.Delay,
                                    m_paramEnd_MaskFadeIn.Curve);
    // Background and roll are switched off once the mask is black, so their disappearance is not
    // seen.
    if (Engine::GameObject* bg = m_rootBg.get()) bg->SetActive(false);
    if (Engine::Transform* roll = m_roll.get()) roll->gameObject()->SetActive(false);
    if (Engine::CanvasGroup* thanks = m_thanks.get()) {
        Engine::Debug::Log("[Credit] thanks", this);
        Utilities::UIHelper::SetAlpha(thanks, 0, true);
        co_await FadeGroup(thanks, 1, m_paramEnd_Thanks.TimeIn, m_paramEnd_Thanks.CurveIn);
        co_await Engine::Delay(m_paramEnd_Thanks.TimeWaiting, false);
        // Read from the member again, because the label may be gone after the wait; FadeGroup
        // accepts null.
        co_await FadeGroup(m_thanks.get(), 0, m_paramEnd_Thanks.TimeOut, m_paramEnd_Thanks.CurveOut);
    }
    // A run started by hot key uncovers the screen again and unlocks nothing. A normal run stays
    // black, waits, and unlocks the achievement before handing over.
    if (m_isHotKey) {
        if (MaskHandler* mask = m_mask.get())
            co_await mask->OnCurveAsync(false, kBlack, m_paramEnd_MaskFadeIn.Time,
                                        m_paramEnd_MaskFadeIn.Delay, m_paramEnd_MaskFadeIn.Curve);
    } else {
        co_await Engine::Delay(m_delayGoHome, false);
        Engine::Debug::Log("[Credit] unlock achievement: " + m_creditEndAchievement, this);
        Mox::Achievement::AchievementManager::I()->Unlock(m_creditEndAchievement);
    }
    Engine::Debug::Log("[Credit] the end", this);
    // Moved out before the call, so it runs once, and the callback is a local that stays valid
    // even if it leads to this handler being destroyed. No member is touched afterwards.
    auto completed = std::exchange(CompletedEvent, [] {});
    if (completed) completed();
}

Engine::Task<void> CreditHandler::PlayBGM_Theme() {
    m_tickThemeSeconds = Engine::Clock::UtcNow();
    co_await Engine::Delay(m_delayBGMStart, false);
    // PlayBGM's result is kept as the theme's length in seconds, which Update compares with the
    // time since m_tickThemeSeconds.
    m_totalThemeSeconds = Vix::BGMManager::I()->PlayBGM(m_bgmTheme, 0, 1);
}

void CreditHandler::PlayBGM_Second() {
    Vix::BGMManager::I()->PlayBGM(m_bgmSecond, 0, 1);
}

void CreditHandler::SwitchState_BGM(BGMState state) {
    // Makes a repeated Stop harmless: the fade-out is not started anew.
    if (state == m_bgmState) return;
    switch (state) {
        case BGMState::Theme:
            Engine::Debug::Log("[Credit] Play BGM: " + m_bgmTheme, this);
            PlayBGM_Theme().Forget();
            break;
        case BGMState::Second:
            Engine::Debug::Log("[Credit] Play BGM: " + m_bgmSecond, this);
            PlayBGM_Second();
            break;
        case BGMState::Stop:
            Engine::Debug::Log(
                Engine::Format("[Credit] Stop BGM: {0} (fade {1}s)", m_bgmTheme, m_timeBgmFadeOut), this);
            Vix::BGMManager::I()->StopBGM(m_timeBgmFadeOut);
            break;
        default:
            break;
    }
    m_bgmState = state;
}

void CreditHandler::Reflect(Engine::TypeBuilder<CreditHandler>& t) {
    t.Field("m_paramTeam_MaskFadeIn", &CreditHandler::m_paramTeam_MaskFadeIn);
    t.Field("m_paramTeam_PageFade", &CreditHandler::m_paramTeam_PageFade);
    t.Field("m_delayBGMStart", &CreditHandler::m_delayBGMStart);
    t.Field("m_delayPageStart", &CreditHandler::m_delayPageStart);
    t.Field("m_timePageFilp", &CreditHandler::m_timePageFilp);
    t.Field("m_speedRollMove", &CreditHandler::m_speedRollMove);
    t.Field("m_delayRollStart", &CreditHandler::m_delayRollStart);
    t.Field("m_paramEnd_MaskFadeIn", &CreditHandler::m_paramEnd_MaskFadeIn);
    t.Field("m_paramEnd_Thanks", &CreditHandler::m_paramEnd_Thanks);
    t.Field("m_paramSkipFade", &CreditHandler::m_paramSkipFade);
    t.Field("m_delayGoHome", &CreditHandler::m_delayGoHome);
    t.Field("m_animator", &CreditHandler::m_animator);
    t.Field("m_prifixOnTeam", &CreditHandler::m_prifixOnTeam);
    t.Field("m_prifixOnRoll", &CreditHandler::m_prifixOnRoll);
    t.Field("m_prifixOnEnd", &CreditHandler::m_prifixOnEnd);
    t.Field("m_pages", &CreditHandler::m_pages);
    t.Field("m_mask", &CreditHandler::m_mask);
    t.Field("m_rootBg", &CreditHandler::m_rootBg);
    t.Field("m_roll", &CreditHandler::m_roll);
    t.Field("m_stopLine", &CreditHandler::m_stopLine);
    t.Field("m_triggerUpper", &CreditHandler::m_triggerUpper);
    t.Field("m_thanks", &CreditHandler::m_thanks);
    t.Field("m_skip", &CreditHandler::m_skip);
    t.Field("m_keyGoHome", &CreditHandler::m_keyGoHome);
    t.Field("m_bgmTheme", &CreditHandler::m_bgmTheme);
    t.Field("m_bgmSecond", &CreditHandler::m_bgmSecond);
    t.Field("m_timeBgmFadeOut", &CreditHandler::m_timeBgmFadeOut);
    t.Field("m_creditEndAchievement", &CreditHandler::m_creditEndAchievement);
    // Registered by name, so the skip question can be opened through reflection; the string has to
    // match whatever refers to it.
    t.Method("TriggerEnd", &CreditHandler::TriggerEnd);
}

namespace {
const Engine::RegisterComponent<CreditHandler> kCreditHandlerComponent;
}  // namespace

}  // namespace Tarn::UI
