/*
 * Declares a page that is both a back target and a gamepad receiver. The public addresses and
 * button references are its reflected data, from which Init builds the private selector and
 * targets. Its answers to the back system are fixed: menu priority, back allowed, button shown and
 * each request granted at once, with the return itself left to OnBackStart.
 */
#pragma once
// The about page: the studio's credits and a row of link buttons that open its pages outside
// the game. Every link goes through the one link check, the mail link included.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/Input/BackSystem/IBackTarget.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"

namespace Tarn::Inputs {
class TarnDPadSelect;
}

namespace Tarn::UI {

class UIGamepadButton;

class AboutUsController : public Engine::MonoBehaviour,
                          public Inputs::IGamepadInputReciever,
                          public Inputs::IBackTarget {
public:
    // Reflect exposes these addresses by name; the values here are the defaults.
    std::string m_urlFB = "https://www.facebook.com/";
    std::string m_urlDiscord = "https://discord.com/";
    std::string m_urlTwitter = "https://twitter.com/";
    std::string m_urlMedium = "https://medium.com/";
    std::string m_urlIG = "https://www.instagram.com/";
    std::string m_urlMail = "mailto:hello@example.com";
    std::string m_urlStudio = "https://www.example.com/";
    // Order matters: the first entry that is set becomes the starting gamepad target. Unset
    // entries are allowed.
    std::vector<Engine::Ref<Engine::Button>> m_linkButtons;

    AboutUsController();
    ~AboutUsController() override;

    // May be called again: it replaces the callback, rebuilds the selector and leaves the page
    // hidden.
    void Init(std::function<void()> returnMenu);
    void OpenFB();
    void OpenDiscord();
    void OpenTwitter();
    void OpenMedium();
    void OpenIG();
    void OpenMail();
    void OpenStudio();

    // Null before Init, after OnDestroy, or when no link button is set. The page keeps ownership.
    Inputs::TarnDPadSelect* DPadSelect() const { return m_dPadSelect.get(); }

    void OnRightStick(Engine::Vector2 vec) override;
    void OnLeftStick(Engine::Vector2 vec) override;
    void OnDPad(Engine::Vector2 vec) override;
    void OnTrigger() override;
    // Only the press is passed to the selector, so a release needs no action.
    void OnTriggerRelease() override {}

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::Menu; }
    bool CanBack() const override { return true; }
    bool ShowBackBtn() const override { return true; }
    Engine::Task<void> OnEnter() override;
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override { return Engine::Task<bool>::FromResult(true); }
    Engine::Task<void> OnBackStart() override;
    std::string ToString() const override { return "AboutUsController"; }

    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<AboutUsController>& t);

private:
    static void Open(const char* what, const std::string& url);

    // Starts as a no-op so that OnBackStart can call it even before Init.
    std::function<void()> m_returnMenu = [] {};
    std::unique_ptr<Inputs::TarnDPadSelect> m_dPadSelect;
    // Owns the objects whose raw pointers m_dPadSelect was given, so it must not be cleared while
    // that selector is in use.
    std::vector<std::unique_ptr<UIGamepadButton>> m_dPadTargets;
};

}  // namespace Tarn::UI
