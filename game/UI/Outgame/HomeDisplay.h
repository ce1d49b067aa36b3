#pragma once
// The home menu's presentation: the title pre-screen, the menu's entry and leave animations,
// the start-game animation, which buttons show, the version label and the home ambience.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AmbienceEnviroment.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarn::UI {

class HomeBackgroundChanger;

class HomeDisplay : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Button> m_startBtn;
    Engine::Ref<Engine::Text> m_anywhereText;
    Engine::Ref<Engine::PlayableDirector> m_timelineAnimate;
    std::shared_ptr<Engine::TimelineAsset> m_mainmenuEnterTimeline;
    std::shared_ptr<Engine::TimelineAsset> m_chapterEnterTimeline;
    Engine::Ref<Engine::Image> m_logo;
    Engine::Ref<HomeBackgroundChanger> m_homeBackgroundChanger;
    Engine::Ref<Engine::GameObject> m_menu;
    Engine::Ref<Engine::Button> m_continue;
    Engine::Ref<Engine::Button> m_newGame;
    Engine::Ref<Engine::Button> m_chapter;
    Engine::Ref<Engine::Button> m_collection;
    Engine::Ref<Engine::Button> m_setting;
    Engine::Ref<Engine::Button> m_aboutUs;
    Engine::Ref<Engine::Button> m_exit;
    Engine::Ref<Engine::Button> m_buttonMask;
    float m_enterGameDelay = 2.5f;
    float m_enterGameBlurTime = 3.0f;
    std::shared_ptr<Vix::AmbienceEnviroment> m_ambienceSound;
    std::string m_shutterSfx;
    std::string m_pressAnywhereVibrateSfx;
    int m_cameraTutorialFlowId = 0;

    // Waits out the black mask and the tap label's fade, then arms the start button with
    // `onTapped`.
    Engine::Task<void> PerformPreScreen(std::function<void()> onTapped);
    Engine::Task<void> PerformMenuEnter(bool hasRecord);
    void PerformLeave();
    void PerformStartGame(bool isContinue, bool isChapter, std::function<void()> completed);
    void InitMenu();
    void InitCollectionButton();
    void SetMenuButtonInterative(bool interactable);

    // The seven buttons in scene order that are shown now (none while the menu object is hidden).
    std::vector<Engine::Button*> MenuButtons() const;
    // True from the end of a menu entry until the menu leaves or a game starts.
    bool IsMenuInteractive() const { return m_menuInteractive; }

    void Start() override;
    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<HomeDisplay>& t);

private:
    static void FadeLabel(Engine::Button* button, float alpha, float duration);

    bool m_menuInteractive = false;
    Engine::Ref<Engine::GameObject> m_blurPlaceholder;
};

}  // namespace Tarn::UI
