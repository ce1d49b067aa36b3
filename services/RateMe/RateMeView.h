#pragma once
// The rating dialog: leave a rating (the store's in-app review), contact us (the publisher's help
// page) or close; every step is a publisher event.
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"

namespace Marquee::RateMeExperience {

class RateMeView : public Engine::MonoBehaviour {
public:
    static constexpr const char* _CUSTOM_SCREEN_NAME = "Custom Load Screen";
    static constexpr const char* _NATIVE_SCREEN_NAME = "Native Load Screen";

    std::string_view GetTypeName() const override { return "RateMeView"; }
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;

    void LeaveRating();
    void ContactUs();
    void OnClosePopupClick();
    void ClosePopup(bool logEvent);

    bool HasViewedNativeRateMeModal() const { return _hasViewedNativeRateMeModal; }

    Engine::Ref<Engine::Button> _leaveRatingButton;
    Engine::Ref<Engine::Button> _contactUsButton;
    Engine::Ref<Engine::Button> _closeButton;
    // The dialog's root, destroyed when it closes (the view's own object when not set).
    Engine::Ref<Engine::GameObject> _root;
    std::string _eventSource = "mq_hx_demo";
    // The publisher's help page.
    std::string _contactUsUrl;

    static void Reflect(Engine::TypeBuilder<RateMeView>& t);

private:
    void OnReturn();
    void TrackStep(int action, const char* buttonText, const char* screenName);
    Engine::Routine Review();

    bool _hasViewedNativeRateMeModal = false;
    bool _hasSubmittedRating = false;
    bool _isClosing = false;
};

}  // namespace Marquee::RateMeExperience
