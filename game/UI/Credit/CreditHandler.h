#pragma once
// The end credits: the black mask fades out, the staff pages flip one after another, then the
// roll of names scrolls up with a skip control offered, and a thanks card fades in and out over
// black before the game goes home. A theme plays, then a second piece once the theme's intro is
// over; the music fades out when the roll ends. Finishing them (not by the hot key) unlocks an
// achievement.
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/DateTime.h"
#include "engine/tween/Tween.h"
#include "framework/Utilities/TweenParam.h"
#include "framework/Utilities/TweenPingPongParam.h"

namespace Engine {
class Animator;
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace Engine

namespace Tarn::UI {

class CreditPage;
class MaskHandler;

class CreditHandler : public Engine::MonoBehaviour {
public:
    enum class MainState { Unknown = 0, Team = 1, Roll = 2, End = 3 };
    enum class BGMState { Unknown = 0, Theme = 1, Second = 2, Stop = 3 };

    Utilities::TweenParam m_paramTeam_MaskFadeIn;
    Utilities::TweenPingPongParam m_paramTeam_PageFade;
    float m_delayBGMStart = 1;
    float m_delayPageStart = 1;
    float m_timePageFilp = 1.5f;
    float m_speedRollMove = 5;
    float m_delayRollStart = 2;
    Utilities::TweenParam m_paramEnd_MaskFadeIn;
    Utilities::TweenPingPongParam m_paramEnd_Thanks;
    Utilities::TweenParamNoDelay m_paramSkipFade;
    float m_delayGoHome = 2;
    Engine::Ref<Engine::Animator> m_animator;
    std::string m_prifixOnTeam = "OnTeam";
    std::string m_prifixOnRoll = "OnRoll";
    std::string m_prifixOnEnd = "OnEnd";

    std::vector<Engine::Ref<CreditPage>> m_pages;
    Engine::Ref<MaskHandler> m_mask;
    Engine::Ref<Engine::GameObject> m_rootBg;
    Engine::Ref<Engine::Transform> m_roll;
    Engine::Ref<Engine::Transform> m_stopLine;
    Engine::Ref<Engine::Transform> m_triggerUpper;
    Engine::Ref<Engine::CanvasGroup> m_thanks;
    Engine::Ref<Engine::CanvasGroup> m_skip;

    // Text key of the skip question.
    std::string m_keyGoHome;
    std::string m_bgmTheme;
    std::string m_bgmSecond;
    float m_timeBgmFadeOut = 1;
    std::string m_creditEndAchievement;

    bool m_isRolling = false;

    // Starts the credits; fnCompleted runs when they are over.
    void Show(bool isHotKey, std::function<void()> fnCompleted);
    // The skip control's request: asks whether to skip to the end.
    void TriggerEnd();
    void SkipEnd(bool isShow, bool isTween);
    void SwitchState_Main(MainState state);
    void SwitchState_BGM(BGMState state);

    Engine::Task<void> Display();
    Engine::Task<void> OnTeam();
    Engine::Task<void> FilpPageAsync(CreditPage* page);
    Engine::Task<void> OnRollStart();
    void OnRollEnd();
    Engine::Task<void> OnEnd();
    Engine::Task<void> PlayBGM_Theme();
    void PlayBGM_Second();

    MainState CurrentState() const { return m_state; }
    BGMState MusicState() const { return m_bgmState; }
    bool IsShowDialog() const { return m_isShowDialog; }
    bool IsHotKey() const { return m_isHotKey; }
    float TotalThemeSeconds() const { return m_totalThemeSeconds; }

    static void Reflect(Engine::TypeBuilder<CreditHandler>& t);

    void Awake() override;
    void Update() override;

private:
    void Trigger(const std::string& name);
    Engine::Task<void> FadeGroup(Engine::CanvasGroup* group, float to, float time,
                                 Engine::AnimationCurve ease);

    float m_screenHeightHalf = 0;
    float m_totalThemeSeconds = -1;
    Engine::DateTime m_tickThemeSeconds;
    MainState m_state = MainState::Unknown;
    BGMState m_bgmState = BGMState::Unknown;
    bool m_isHotKey = false;
    bool m_isShowDialog = false;
    std::function<void()> CompletedEvent = [] {};
    Engine::Tween m_skipFade;
};

}  // namespace Tarn::UI

namespace Engine {
template <>
struct EnumInfo<Tarn::UI::CreditHandler::MainState> {
    using enum Tarn::UI::CreditHandler::MainState;
    static constexpr EnumEntry<Tarn::UI::CreditHandler::MainState> entries[] = {
        {"Unknown", Unknown}, {"Team", Team}, {"Roll", Roll}, {"End", End}};
};
template <>
struct EnumInfo<Tarn::UI::CreditHandler::BGMState> {
    using enum Tarn::UI::CreditHandler::BGMState;
    static constexpr EnumEntry<Tarn::UI::CreditHandler::BGMState> entries[] = {
        {"Unknown", Unknown}, {"Theme", Theme}, {"Second", Second}, {"Stop", Stop}};
};
}  // namespace Engine
