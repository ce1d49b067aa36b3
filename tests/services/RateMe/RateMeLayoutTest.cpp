/*
 * Checks the dialog's fade, its slide and its choice of layout by stepping frames of known length
 * and comparing exact values. Objects are put together between BeginBuild and EndBuild, so that
 * their fields are set before the components are enabled and take their first step.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "services/RateMe/OrientationSwitcher.h"
#include "services/RateMe/UIFader.h"
#include "services/RateMe/UIObjectMover.h"
#include "tests/FreshWorld.h"

using namespace Marquee::RateMeExperience;
using Engine::Vector3;

namespace {
class RateMeLayoutTest : public TarnTest::FreshWorld {
protected:
    // Gives the object a RectTransform, which the tests need in order to set a size and to make
    // the cast to it valid.
    Engine::GameObject* Ui(std::string name, Engine::Transform* parent = nullptr) {
        return world().CreateGameObject(std::move(name), parent, std::make_unique<Engine::RectTransform>(),
                                        "RectTransform");
    }
};
}  // namespace

TEST_F(RateMeLayoutTest, TheFaderReachesOneOnTheFirstFrameAtItsDuration) {
    // Sets the frame time to 0.25 before the build, because the fader's first step at the enable
    // uses it: 0.25 of a one-second fade gives an alpha of 0.25.
    world().Tick(0.25f);
    world().BeginBuild();
    auto* go = Ui("Dialog");
    auto* group = go->AddComponent<Engine::CanvasGroup>();
    auto* fader = go->AddComponent<UIFader>();
    fader->_canvasGroup = group;
    fader->_fadeInDuration = 1.0f;
    world().EndBuild({go});
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);  // the first step runs at the enable
    // The repeated 1.0 checks that the alpha stays at one after the fade has ended.
    for (float expected : {0.5f, 0.75f, 1.0f, 1.0f}) {
        world().Tick(0.25f);
        EXPECT_FLOAT_EQ(group->alpha(), expected);
    }
}

TEST_F(RateMeLayoutTest, TheMoverEasesOutAndEndsOnItsEndPoint) {
    world().Tick(0.25f);
    world().BeginBuild();
    auto* go = Ui("Panel");
    auto* mover = go->AddComponent<UIObjectMover>();
    mover->_startPoint = {0, 0, 0};
    mover->_endPoint = {100, 0, 0};
    mover->_movementDuration = 1.0f;
    world().EndBuild({go});
    // Unlike the fader, the mover is still at its start point after the enable.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0.0f);
    // The values follow 1 - (1 - t)^2 over 100 units: at t = 0.25 that is 1 - 0.5625 = 0.4375, or
    // 43.75, and at t = 0.5 it is 75.
    for (float expected : {43.75f, 75.0f, 93.75f, 100.0f}) {
        world().Tick(0.25f);
        EXPECT_FLOAT_EQ(go->transform()->localPosition().x, expected);
    }
}

// Width against height picks landscape or portrait, and the ratio of the long side to the short
// one picks phone or tablet, with the limit somewhere between 1.33 and 1.78.
TEST_F(RateMeLayoutTest, TheSwitcherShowsTheDesignForTheRectanglesShape) {
    struct Case {
        float w, h;
        const char* shown;
        float match;
    } cases[] = {
        {1920, 1080, "Landscape", 0.2f},        // 1.78: a phone
        {2048, 1536, "LandscapeTablet", 0.2f},  // 1.33: a tablet
        {1080, 1920, "Portrait", 0.8f},
        {1536, 2048, "PortraitTablet", 0.8f},
    };
    for (const auto& c : cases) {
        world().Reset();
        world().BeginBuild();
        auto* root = Ui("Dialog");
        static_cast<Engine::RectTransform*>(root->transform())->SetSizeDelta({c.w, c.h});
        auto* scaler = root->AddComponent<Engine::CanvasScaler>();
        for (const char* name : {"Landscape", "Portrait", "LandscapeTablet", "PortraitTablet"})
            Ui(name, root->transform());
        root->AddComponent<OrientationSwitcher>();
        world().EndBuild({root});
        for (const char* name : {"Landscape", "Portrait", "LandscapeTablet", "PortraitTablet"})
            EXPECT_EQ(root->transform()->Find(name)->gameObject()->activeSelf(), std::string(name) == c.shown)
                << c.w << "x" << c.h << " " << name;
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match);
        // The match value tells the orientation here: 0.8 is portrait, with a reference height of
        // 1980, and 0.2 is landscape, with 1080.
        EXPECT_EQ(scaler->referenceResolution.y, c.match > 0.5f ? 1980.0f : 1080.0f);
    }
}

TEST_F(RateMeLayoutTest, TheSwitcherFollowsASizeChangeAndNeedsBothPhoneDesigns) {
    world().BeginBuild();
    auto* root = Ui("Dialog");
    auto* rect = static_cast<Engine::RectTransform*>(root->transform());
    rect->SetSizeDelta({1920, 1080});
    // The tablet designs are left out on purpose: the two phone designs are enough for the
    // switcher to work.
    auto* landscape = Ui("Landscape", root->transform());
    auto* portrait = Ui("Portrait", root->transform());
    root->AddComponent<OrientationSwitcher>();
    world().EndBuild({root});
    // The new size is picked up in the next frame, so the check follows a Tick.
    rect->SetSizeDelta({1080, 1920});
    world().Tick();
    EXPECT_FALSE(landscape->activeSelf());
    EXPECT_TRUE(portrait->activeSelf());

    Engine::LogCapture log;
    world().BeginBuild();
    auto* lonely = Ui("Lonely");
    Ui("Landscape", lonely->transform());
    lonely->AddComponent<OrientationSwitcher>();
    world().EndBuild({lonely});
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "Landscape or Portrait view missing in OrientationSwitcher"));
    // With no Portrait child the switcher logs the error and turns off its whole object.
    EXPECT_FALSE(lonely->activeSelf());
}
