#pragma once
// The to-be-continued end screen: it comes in with an entry animation (its end calls
// OnPerformAnimateFinish), then offers continue, the back key and three buttons that open the
// maker's pages. Continuing fades the common root's mask to black and runs the opener's
// finishing action; the mask stays black for it.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "framework/Utilities/TweenParam.h"
#include "game/Input/BackSystem/IBackTarget.h"

namespace Tarn::UI {

class GameOverController : public Engine::MonoBehaviour, public Inputs::IBackTarget {
public:
    Utilities::TweenParam m_maskFadeIn;
    Utilities::TweenParam m_continueFadeOut;
    std::string m_urlFB;
    std::string m_urlDiscord;
    std::string m_urlTwitter;

    void PerformEnter(std::function<void()> finished);
    void OnPerformAnimateFinish();
    void OnToBeContinueClicked();
    void OpenFB() { OpenPage(m_urlFB); }
    void OpenDiscord() { OpenPage(m_urlDiscord); }
    void OpenTwitter() { OpenPage(m_urlTwitter); }
    bool IsPerforming() const { return m_performing; }

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::UI; }
    bool CanBack() const override { return m_canBack; }
    bool ShowBackBtn() const override { return m_showBack; }
    Engine::Task<void> OnEnter() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override;
    Engine::Task<void> OnBackStart() override { return Engine::Task<void>::CompletedTask(); }
    std::string ToString() const override { return "GameOverController"; }

    static void Reflect(Engine::TypeBuilder<GameOverController>& t);

    void Start() override;

private:
    // Pages come from content: only web addresses are handed on, nothing a shell could run.
    static void OpenPage(const std::string& url);

    std::function<void()> m_finishAction;
    bool m_performing = false;
    bool m_showBack = false;
    bool m_canBack = false;
};

}  // namespace Tarn::UI
