/*
 * Loads the demo content and then builds the input manager, the views with their manager and the
 * in-game UI root, in that order, because the icon handlers under test are taken from that root. A
 * test drives the icons through their methods or through domain events and lets frames pass with
 * Tick. The outcome is read from the active view, the icon's alpha, the datatable flags and two
 * lists that listeners fill in the order things happen. Each test gets a new fixture object, so
 * both lists start empty.
 */
#pragma once
// The demo's in-game root over three views built in code (Panorama and Photography with camera
// controllers, Other without), the camera icon wired to them, sounds and backpack-bar requests
// recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/VixAudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Input/InputLock/InputLock.h"
#include "game/Input/InputManager.h"
#include "game/Items/ItemRepository.h"
#include "game/Items/ItemStorageController.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Items/RequestShowItemUIEvent.h"
#include "game/Photography/PhotographySnapController.h"
#include "game/Transitions/DummyTransitionHandler.h"
#include "game/UI/Common/PhotoCollection/PhotoUpdateEvent.h"
#include "game/UI/Gamepad/GamepadFlagNames.h"
#include "game/UI/Ingame/IconController.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/SwitchCameraUIEvent.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/game/GameFlow/FlowTestSupport.h"
#include "tests/game/View/ViewFixture.h"

namespace HudTest {

using namespace Tarn;
using Tarn::Utilities::DomainEvents;

// Gives a test view a camera prefab parsed from JSON, so that the view can have a camera
// controller. The name is pasted into the text with "Cam" after it ("Panorama" becomes
// "PanoramaCam"), without escaping, so it must not contain quotes or backslashes.
inline std::shared_ptr<View> ControlledView(const std::string& name, bool visible) {
    auto view = ViewTest::MakeView(name, visible);
    auto tree = std::make_shared<Engine::Json>(Engine::Json::parse(R"({"name": ")" + name + R"(Cam",
        "components": [{"$type": "Camera"}, {"$type": "ViewCamera"}, {"$type": "Animator"},
                       {"$type": "CameraController"}]})"));
    view->cameraPrefab = std::make_shared<Engine::Prefab>(tree, name + "Cam");
    view->supportCameraController = true;
    return view;
}

class HudFixture : public ViewTest::ViewFixture {
protected:
    // A failed ASSERT in here makes the test framework skip the test body, while TearDown still
    // runs.
    void SetUp() override {
        ASSERT_NE(FlowTest::LoadDemo(), nullptr);
        Engine::GameObject::Create("Input")->AddComponent<Inputs::InputManager>();
        panorama = ControlledView("Panorama", true);
        photo = ControlledView("Photography", false);
        other = ViewTest::MakeView("Other", false);
        MakeManager({panorama, photo, other}, std::make_shared<DummyTransitionHandler>());
        Engine::GameObject::Create("UIManager")->AddComponent<UI::UIManager>()->LoadIngame({});
        lower = UI::UIManager::I()->Ingame_Lower();
        ASSERT_NE(lower, nullptr);
        ASSERT_NE(lower->IconController(), nullptr);
        camera = lower->CameraIcon();
        camera->photoView = photo;
        camera->panoramaView = panorama;
        // `other` is left out of this list, which makes it the view on which the camera icon must
        // not show.
        camera->m_cameraSupportViews = {panorama, photo};
        camera->sndSwitchToCamera = "SFX/UI/CameraOn";
        camera->sndSwitchBackPanorama = "SFX/UI/CameraOff";
        // Points at a member inside the icon controller, so it is valid only as long as that
        // controller lives.
        collection = &lower->IconController()->m_photoCollectionIcon;
        Vix::VixAudioManager::SetListener([this](const Vix::AudioInstruction& i) {
            // Only one-shot plays are kept; other audio operations do not reach the list.
            if (i.Operation == "PlayOneShot") sounds.push_back(i.Key);
        });
        // Both subscriptions are tied to `lower` and end with it. The audio listener above has no
        // such owner.
        DomainEvents::RegisterAsObservable<Items::RequestHideItemUIEvent>()
            .Subscribe([this](const Items::RequestHideItemUIEvent&) { barRequests.push_back("Hide"); })
            .AddTo(lower);
        DomainEvents::RegisterAsObservable<Items::RequestShowItemUIEvent>()
            .Subscribe([this](const Items::RequestShowItemUIEvent&) { barRequests.push_back("Show"); })
            .AddTo(lower);
    }
    void TearDown() override {
        // The listener captures this fixture, so it is taken off before the fixture goes away; a
        // later sound would otherwise call into a destroyed object.
        Vix::VixAudioManager::SetListener({});
        Engine::ContentPack::Unmount();
    }

    // A missing row reads as false, the same as a row whose value is false.
    static bool Flag(UI::GamepadFlagNames flag) {
        auto row = Datatable::DatatableManager::I()->GetValue(Engine::EnumToString(flag));
        return row && row->BoolValue;
    }
    // Read from the canvas group, so it is the value the running fade has reached, not the one it
    // is heading for.
    float IconAlpha() const { return camera->iconView()->canvasGroup()->alpha(); }
    // Allowed by the flow and settled fully shown.
    void ShowIcon() {
        // The 80 frames leave time for the fade to finish. The exact comparison with 1 works
        // because a finished fade ends on its target value.
        camera->IsFlowSupportCameraIcon = true;
        Tick(80);
        ASSERT_EQ(IconAlpha(), 1.0f);
    }

    // The fixture shares ownership of the views, which keeps the raw pointers that tests pass to
    // the manager valid for the whole test.
    std::shared_ptr<View> panorama, photo, other;
    UI::IngameUI_Lower* lower = nullptr;
    UI::CameraIconHandler* camera = nullptr;
    UI::PhotoCollectionIconHandler* collection = nullptr;
    std::vector<std::string> sounds;
    std::vector<std::string> barRequests;
};

}  // namespace HudTest
