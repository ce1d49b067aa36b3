// The shell's link service and cog menu, its placeholder game and its spinner.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/reflection/Registration.h"
#include "services/Analytics/EventTrackerAPI.h"
#include "services/RateMe/RateMeManager.h"
#include "services/Shell/CogMenu.h"
#include "services/Shell/CogService.h"
#include "services/Shell/GameStub.h"
#include "services/Shell/Links.h"
#include "services/Shell/Spinner.h"

namespace QuayDemo {

namespace {
// All three rating entry points (CogService, CogMenu and GameStub) end here. The popup belongs to
// the manager, so with no instance the request ends in a log line and nothing is shown.
void ShowRateMe() {
    if (auto* manager = Marquee::RateMeExperience::RateMeManager::Instance())
        manager->ShowPopup();
    else
        Engine::Debug::Log("[Publisher] no rating prompt manager");
}
// The log line comes before the null check, so a click leaves a trace even when no links asset is
// set; in that case nothing is opened.
void OpenTermsOf(const PublisherLinks* links) {
    Engine::Debug::Log("Terms & Conditions");
    if (links) Links::Open(links->termsUrl);
}
void OpenPrivacyOf(const PublisherLinks* links) {
    Engine::Debug::Log("Privacy Policy");
    if (links) Links::Open(links->privacyPolicyUrl);
}
}  // namespace

void CogService::OpenTerms() {
    OpenTermsOf(m_links.get());
}
void CogService::OpenPrivacyPolicy() {
    OpenPrivacyOf(m_links.get());
}
void CogService::RateMe() {
    ShowRateMe();
}

// The same actions as CogService, but read from this component's own `links`, which is set apart
// from the service's `m_links`.
void CogMenu::OpenTerms() {
    OpenTermsOf(links.get());
}
void CogMenu::OpenPrivacyPolicy() {
    OpenPrivacyOf(links.get());
}
void CogMenu::RateMe() {
    ShowRateMe();
}
// Takes the current state from the object itself instead of keeping an open flag, so the two
// cannot drift apart if other code shows or hides the menu. Without `options` the call does
// nothing.
void CogMenu::ToggleMenu() {
    if (options) options->SetActive(!options->activeSelf());
}

// The registered names are plain strings, independent of the C++ identifiers: renaming a member in
// code does not rename it here.
void CogMenu::Reflect(Engine::TypeBuilder<CogMenu>& t) {
    t.Field("options", &CogMenu::options);
    t.Field("links", &CogMenu::links);
    t.Method("OpenTerms", &CogMenu::OpenTerms);
    t.Method("OpenPrivacyPolicy", &CogMenu::OpenPrivacyPolicy);
    t.Method("RateMe", &CogMenu::RateMe);
    t.Method("ToggleMenu", &CogMenu::ToggleMenu);
}

// The stub has no play of its own, so the completion is tracked at the start, right after the
// onboarding screen. Without a tracker neither is sent.
void GameStub::Start() {
    auto* api = Analytics::EventTrackerAPI::Instance();
    if (!api) return;
    api->Screen(Analytics::Actions::GameOnboarding);
    api->Track(Analytics::Actions::GameCompleted, Analytics::Json{{"packageName", ""}});
}

void GameStub::OpenRateUs() {
    ShowRateMe();
}

void GameStub::Reflect(Engine::TypeBuilder<GameStub>& t) {
    t.Method("OpenRateUs", &GameStub::OpenRateUs);
}

void Spinner::Update() {
    auto* t = transform();
    t->SetLocalRotation(t->localRotation() *
                        Engine::Quaternion::AngleAxis(anglePerSecond * Engine::Time::deltaTime(), {0, 0, 1}));
}

void Spinner::Reflect(Engine::TypeBuilder<Spinner>& t) {
    t.Field("anglePerSecond", &Spinner::anglePerSecond);
}

namespace {
// Constructed during static initialization, so no function has to be called to register these.
const Engine::RegisterComponent<CogMenu> kCogMenuComponent;
const Engine::RegisterComponent<GameStub> kGameStubComponent;
const Engine::RegisterComponent<Spinner> kSpinnerComponent;
}  // namespace

}  // namespace QuayDemo
