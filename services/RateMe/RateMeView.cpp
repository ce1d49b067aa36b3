/*
 * Shows a rating dialog and turns each step the player takes in it into an analytics event through
 * TrackStep. Awake wires the three buttons and reports the dialog as viewed. Leaving a rating runs
 * Review as a coroutine, contacting the publisher opens a link, and closing goes through
 * ClosePopup. Coming back to the application ends in OnReturn, which uses the flags set along the
 * way to decide whether a submission is reported before the dialog goes.
 */
#include "services/RateMe/RateMeView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "engine/sdk/ReviewManager.h"
#include "services/Analytics/EventTrackerAPI.h"
#include "services/Shell/Links.h"

namespace Marquee::RateMeExperience {

using QuayDemo::Analytics::Actions;
using QuayDemo::Analytics::EventTrackerAPI;
using QuayDemo::Analytics::Json;

void RateMeView::Awake() {
    using Engine::Callback;
    if (_leaveRatingButton)
        _leaveRatingButton->onClick().AddListener(Callback<>::Bind<&RateMeView::LeaveRating>(this));
    if (_contactUsButton)
        _contactUsButton->onClick().AddListener(Callback<>::Bind<&RateMeView::ContactUs>(this));
    if (_closeButton)
        _closeButton->onClick().AddListener(Callback<>::Bind<&RateMeView::OnClosePopupClick>(this));
    // Read before the first TrackStep, so that the viewed event below already carries it. Without
    // a tracker the field keeps the value it was given.
    if (auto* api = EventTrackerAPI::Instance()) _eventSource = api->GetEventSource();
    TrackStep(static_cast<int>(Actions::InGameReviewViewed), nullptr, _CUSTOM_SCREEN_NAME);
}

void RateMeView::OnDestroy() {
    // The listeners are bound to this view, so they come off with it; a button that outlived the
    // view could otherwise still hold them.
    for (auto* button : {_leaveRatingButton.get(), _contactUsButton.get(), _closeButton.get()})
        if (button) button->onClick().RemoveAllListeners();
}

// A null buttonText leaves its key out of the event, as for a view that no button caused.
// screenName is stored unchecked, so callers pass one of the two screen name constants.
void RateMeView::TrackStep(int action, const char* buttonText, const char* screenName) {
    Json p = Json::object();
    p["eventSource"] = _eventSource;
    if (buttonText) p["buttonText"] = buttonText;
    p["screenName"] = screenName;
    if (auto* api = EventTrackerAPI::Instance())
        api->Track(static_cast<Actions>(action), std::move(p));
    else
        Engine::Debug::Log("[RateMe] no event tracker: " +
                           QuayDemo::Analytics::ActionMemberName(static_cast<Actions>(action)));
}

void RateMeView::LeaveRating() {
    TrackStep(static_cast<int>(Actions::InGameReviewClicked), "Leave Rating", _CUSTOM_SCREEN_NAME);
    StartCoroutine(Review());
}

// Two waits in a fixed order: the launch needs the result of the request. An error in either is
// logged and closes the dialog without a "Close" click. On success the dialog stays up, and
// OnReturn or the close button takes it down.
Engine::Routine RateMeView::Review() {
    Engine::Sdk::ReviewManager store;
    auto request = store.RequestReviewFlow();
    Engine::WaitUntil requested{[request] { return request->IsDone(); }};
    co_await requested;
    if (request->Error() != Engine::Sdk::ReviewErrorCode::NoError) {
        Engine::Debug::LogError(Engine::Sdk::ReviewErrorCodeName(request->Error()));
        ClosePopup(false);
        co_return;
    }
    auto launch = store.LaunchReviewFlow(request->GetResult());
    Engine::WaitUntil launched{[launch] { return launch->IsDone(); }};
    co_await launched;
    if (launch->Error() != Engine::Sdk::ReviewErrorCode::NoError) {
        Engine::Debug::LogError(Engine::Sdk::ReviewErrorCodeName(launch->Error()));
        ClosePopup(false);
        co_return;
    }
    // Set only once the launch has finished without an error; OnReturn reports a submission on the
    // strength of it.
    _hasViewedNativeRateMeModal = true;
    TrackStep(static_cast<int>(Actions::InGameReviewViewed), "Leave Rating", _NATIVE_SCREEN_NAME);
}

void RateMeView::ContactUs() {
    TrackStep(static_cast<int>(Actions::InGameReviewClicked), "Contact Us", _CUSTOM_SCREEN_NAME);
    QuayDemo::Links::Open(_contactUsUrl);
    // Passes false because the click is already tracked as "Contact Us"; true would add a "Close"
    // click the player never made.
    ClosePopup(false);
}

void RateMeView::OnClosePopupClick() {
    ClosePopup(true);
}

void RateMeView::ClosePopup(bool logEvent) {
    if (logEvent) TrackStep(static_cast<int>(Actions::InGameReviewClicked), "Close", _CUSTOM_SCREEN_NAME);
    Engine::Debug::Log("[RateMe] the rating dialog closes");
    Destroy(_root ? _root.get() : gameObject());
}

void RateMeView::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) OnReturn();
}

void RateMeView::OnApplicationPause(bool isPaused) {
    if (!isPaused) OnReturn();
}

// Regaining focus and resuming from pause can both arrive for one return. The first call sets
// _isClosing and does the work, the second stops at the guard, so the submission is tracked once.
void RateMeView::OnReturn() {
    if (_isClosing) return;
    _isClosing = true;
    // No rating is read back from the store: submitted means that the native flow ended without an
    // error and the player then returned.
    if (_hasViewedNativeRateMeModal && !_hasSubmittedRating) {
        _hasSubmittedRating = true;
        TrackStep(static_cast<int>(Actions::InGameReviewSubmitted), nullptr, _CUSTOM_SCREEN_NAME);
    }
    ClosePopup(false);
}

void RateMeView::Reflect(Engine::TypeBuilder<RateMeView>& t) {
    t.Field("_leaveRatingButton", &RateMeView::_leaveRatingButton);
    t.Field("_contactUsButton", &RateMeView::_contactUsButton);
    t.Field("_closeButton", &RateMeView::_closeButton);
    t.Field("_root", &RateMeView::_root);
    t.Field("_eventSource", &RateMeView::_eventSource);
    t.Field("_contactUsUrl", &RateMeView::_contactUsUrl);
    t.Method("LeaveRating", &RateMeView::LeaveRating);
    t.Method("ContactUs", &RateMeView::ContactUs);
    t.Method("OnClosePopupClick", &RateMeView::OnClosePopupClick);
}

namespace {
const Engine::RegisterComponent<RateMeView> kRateMeViewComponent;
}  // namespace

}  // namespace Marquee::RateMeExperience
