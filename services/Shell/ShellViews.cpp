// The shell's views and the settings assets they read.
#include "engine/app/Application.h"
#include "engine/app/DeviceInfo.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "services/Analytics/EventTrackerAPI.h"
#include "services/Shell/Controller.h"
#include "services/Shell/Links.h"
#include "services/Shell/LoadingView.h"
#include "services/Shell/UpdateGameView.h"

namespace QuayDemo {

// The two parts are joined with no separator, so the base must run right up to the identifier: a
// base ending in "id=" and the identifier "com.example.game" end in "id=com.example.game".
std::string AppUpdateSettings::GetGooglePlayUrl() const {
    return googlePlayBaseUrl + Engine::Application::identifier();
}

void AppUpdateSettings::Reflect(Engine::TypeBuilder<AppUpdateSettings>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("appStoreId", &AppUpdateSettings::appStoreId);
    t.Field("appStoreBaseUrl", &AppUpdateSettings::appStoreBaseUrl);
    t.Field("googlePlayBaseUrl", &AppUpdateSettings::googlePlayBaseUrl);
}

void PublisherLinks::Reflect(Engine::TypeBuilder<PublisherLinks>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("termsUrl", &PublisherLinks::termsUrl);
    t.Field("privacyPolicyUrl", &PublisherLinks::privacyPolicyUrl);
    t.Field("termsOfServiceUrl", &PublisherLinks::termsOfServiceUrl);
}

// Looks at the direct parent only, not further up. With no parent, or a parent without a
// Controller, `controller` keeps whatever it held before.
void View::Awake() {
    if (auto* parent = transform()->parent())
        if (auto* c = parent->gameObject()->GetComponent<Controller>()) controller = c;
}

// Emptying the text as well as hiding the label keeps an old error from reappearing when the label
// is next activated. Unset entries in the list are skipped.
void View::OnDisable() {
    for (auto& label : errorTexts)
        if (label) {
            label->SetText("");
            label->gameObject()->SetActive(false);
        }
}

// Opens `termsOfServiceUrl`, a separate field from the `termsUrl` that the cog menu opens; a
// change to one leaves the other as it was.
void View::OnTosClicked() {
    if (links) Links::Open(links->termsOfServiceUrl);
}
void View::OnPrivacyPolicyClicked() {
    if (links) Links::Open(links->privacyPolicyUrl);
}

void View::Reflect(Engine::TypeBuilder<View>& t) {
    t.Field("errorTexts", &View::errorTexts);
    t.Field("links", &View::links);
    t.Method("OnTosClicked", &View::OnTosClicked);
    t.Method("OnPrivacyPolicyClicked", &View::OnPrivacyPolicyClicked);
}

// Reports the opening of the application, with `fromBackground` fixed to false because this path
// covers a start and not a return. The properties are built only once a tracker is found, then
// moved into the call, so `p` must not be read after it.
void LoadingView::Start() {
    auto* api = Analytics::EventTrackerAPI::Instance();
    if (!api) return;
    Analytics::Json p = Analytics::Json::object();
    p["fromBackground"] = false;
    p["version"] = Engine::Application::version();
    p["userName"] = "";
    p["gameName"] = Engine::DeviceInfo::productName();
    api->Track(Analytics::Actions::ApplicationOpened, std::move(p));
}

// Naming View as the base stands in for repeating its labels, links and click handlers here; only
// the field this class adds is listed.
void LoadingView::Reflect(Engine::TypeBuilder<LoadingView>& t) {
    t.Base<View>();
    t.Field("loadingText", &LoadingView::loadingText);
}

// The address is built at each click, so it follows the settings as they are then. Without a
// settings asset the click does nothing.
void UpdateGameView::UpdateMyApp() {
    if (_appUpdateSettings) Links::Open(_appUpdateSettings->GetGooglePlayUrl());
}

void UpdateGameView::Reflect(Engine::TypeBuilder<UpdateGameView>& t) {
    t.Base<View>();
    t.Field("_appUpdateSettings", &UpdateGameView::_appUpdateSettings);
    t.Method("UpdateMyApp", &UpdateGameView::UpdateMyApp);
}

namespace {
// Each class needs its own registration; deriving from View does not bring one along.
const Engine::RegisterComponent<View> kViewComponent;
const Engine::RegisterComponent<LoadingView> kLoadingViewComponent;
const Engine::RegisterComponent<UpdateGameView> kUpdateGameViewComponent;
}  // namespace

}  // namespace QuayDemo

template struct Engine::AutoRegister<QuayDemo::AppUpdateSettings>;
template struct Engine::AutoRegister<QuayDemo::PublisherLinks>;
