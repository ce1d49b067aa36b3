/*
 * Drives a popup registry and a blur mask through a simulated world, stepping time by hand to
 * check states during a fade as well as after it. The first fixture wires a PopupUIHandler to a
 * blur root, a canvas and a backdrop image, then calls Init, and its tests Add and Remove sibling
 * popups that share the one backdrop. Add and Remove return tasks: completion ends the wait, and
 * the bool tells whether that call itself faded the blur. The second fixture gives a BlurMask an
 * image with a material the test also holds, so a write to the shared material would show.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/UI/Popup/BlurMask.h"
#include "game/UI/Popup/PopupUIHandler.h"
#include "tests/FreshWorld.h"
#include "tests/game/View/ViewFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Tarn::UI::PopupUIHandler;

// A registry over a blurred panorama, and two popups in a screen with a third object between.
class PopupUIHandlerTest : public TarnTest::FreshWorld {
protected:
    // The references must be in place before Init, which logs an error when drawCanvas or
    // blurImageController is null.
    PopupUIHandlerTest() {
        view = ViewTest::MakeView("Panorama");
        GameObject* root = GameObject::Create("Popups");
        handler = root->AddComponent<PopupUIHandler>();
        GameObject* lifted = GameObject::Create("BlurRoot", root->transform());
        // Away from the world origin, so a popup that kept its own position, such as (1, 2, 3),
        // cannot pass for one centred on the root.
        lifted->transform()->SetPosition(Vector3(100, 50, 0));
        handler->blurObjectRoot = Engine::Ref<Engine::Transform>(lifted->transform());
        GameObject* canvas = GameObject::Create("DrawCanvas", root->transform());
        handler->drawCanvas = Engine::Ref<Engine::Canvas>(canvas->AddComponent<Engine::Canvas>());
        // Starts disabled so that the first test can tell that Init enabled it.
        handler->drawCanvas->SetEnabled(false);
        GameObject* backdrop = GameObject::Create("Backdrop", root->transform());
        image = backdrop->AddComponent<Engine::TranslucentImage>();
        auto* blur = backdrop->AddComponent<Tarn::UI::TarnTranslucentBlurImage>();
        blur->blurSource = view;
        handler->blurImageController = Engine::Ref<Tarn::UI::TarnTranslucentBlurImage>(blur);
        handler->Init();

        screen = GameObject::Create("Screen");
        first = GameObject::Create("First", screen->transform());
        // Lifting First moves Between to index 0 and Second from 2 to 1. A popup lifted second
        // therefore has home index 1, which tells the index at lift time apart from the one at
        // creation.
        GameObject::Create("Between", screen->transform());
        second = GameObject::Create("Second", screen->transform());
        first->transform()->SetPosition(Vector3(1, 2, 3));
        second->transform()->SetPosition(Vector3(-4, 5, 6));
    }
    bool Lifted(GameObject* popup) const {
        return popup->transform()->parent() == handler->blurObjectRoot.get();
    }
    // Lifting changes the parent, the sibling index and the position, so a return home has to
    // restore all three.
    void ExpectHome(GameObject* popup, int sibling, Vector3 position) const {
        EXPECT_EQ(screen->transform(), popup->transform()->parent());
        EXPECT_EQ(sibling, popup->transform()->GetSiblingIndex());
        EXPECT_EQ(position, popup->transform()->position());
    }

    std::shared_ptr<Tarn::View> view;
    PopupUIHandler* handler = nullptr;
    Engine::TranslucentImage* image = nullptr;
    GameObject* screen = nullptr;
    GameObject* first = nullptr;
    GameObject* second = nullptr;
};

TEST_F(PopupUIHandlerTest, TwoPopupsShareOneBlurAndEachGoesBackWhereItWas) {
    EXPECT_TRUE(handler->drawCanvas->enabled());
    // A negative override selects the default fade time; zero or more is taken as the time itself.
    Engine::Task<bool> addFirst = handler->Add(first, -1);
    EXPECT_TRUE(Lifted(first));
    EXPECT_EQ(Vector3(100, 50, 0), first->transform()->position());  // at the root's origin
    EXPECT_TRUE(image->enabled());
    world().RunFor(0.55f);  // the default half-second fade
    ASSERT_TRUE(addFirst.IsCompleted());
    EXPECT_TRUE(addFirst.GetResult());
    EXPECT_FLOAT_EQ(0.5f, image->color().a);

    Engine::Task<bool> addSecond = handler->Add(second, -1);
    ASSERT_TRUE(addSecond.IsCompleted());  // no second blur to wait for
    EXPECT_FALSE(addSecond.GetResult());
    EXPECT_EQ(1, second->transform()->GetSiblingIndex());  // drawn above the first
    EXPECT_FLOAT_EQ(0.5f, image->color().a);

    // Second still needs the blur, so there is no fade to wait for: the task is complete without a
    // frame being run, and its false result says the blur stayed.
    Engine::Task<bool> removeFirst = handler->Remove(first, -1);
    ASSERT_TRUE(removeFirst.IsCompleted());
    EXPECT_FALSE(removeFirst.GetResult());
    ExpectHome(first, 0, Vector3(1, 2, 3));
    EXPECT_TRUE(image->enabled());

    Engine::Task<bool> removeSecond = handler->Remove(second, -1);
    world().RunFor(0.25f);
    EXPECT_TRUE(Lifted(second));  // above the backdrop until it has faded
    world().RunFor(0.3f);
    ASSERT_TRUE(removeSecond.IsCompleted());
    EXPECT_TRUE(removeSecond.GetResult());
    ExpectHome(second, 1, Vector3(-4, 5, 6));  // its index when it was lifted
    EXPECT_FALSE(image->enabled());
}

TEST_F(PopupUIHandlerTest, TheOverrideSetsTheFadeTime) {
    struct Case {
        float blurTimeOverride;
        float fade;
    };
    for (Case c : {Case{0, 0}, Case{-1, 0.5f}, Case{0.3f, 0.3f}}) {
        SCOPED_TRACE(c.blurTimeOverride);
        // Add comes first and Remove undoes it, so every row starts with no popup added and both
        // directions get the same timing check.
        for (bool add : {true, false}) {
            Engine::Task<bool> call =
                add ? handler->Add(first, c.blurTimeOverride) : handler->Remove(first, c.blurTimeOverride);
            if (c.fade > 0) {
                // Brackets the end of the fade by 0.05 s on both sides: a 0.3 s fade must be
                // unfinished at 0.25 s and finished at 0.35 s.
                world().RunFor(c.fade - 0.05f);
                EXPECT_FALSE(call.IsCompleted());
            }
            // A zero fade gets this time too, so the row asks for a prompt finish but not for one
            // inside the call.
            world().RunFor(0.1f);
            ASSERT_TRUE(call.IsCompleted());
            EXPECT_TRUE(call.GetResult());
            EXPECT_EQ(add, image->enabled());
        }
    }
}

TEST_F(PopupUIHandlerTest, MisuseLogsAndChangesNothing) {
    Engine::LogCapture log;
    Engine::Task<bool> missing = handler->Remove(first, -1);
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_FALSE(missing.GetResult());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "PopupUIController: popup is not added"));

    handler->Add(first, 0).Forget();
    world().Tick();
    // The refused call completes at once with false and leaves the count at 1, so one Remove is
    // still enough for this popup.
    Engine::Task<bool> twice = handler->Add(first, 0);
    ASSERT_TRUE(twice.IsCompleted());
    EXPECT_FALSE(twice.GetResult());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "PopupUIController: popup is already added"));
    EXPECT_EQ(1, handler->Count());

    auto* bare = GameObject::Create("Bare")->AddComponent<PopupUIHandler>();
    bare->Init();
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "PopupUIController: drawCanvas or blurImageController is null"));
}

// The second Add arrives 0.2 s into a 0.5 s hide, when the registry is emptying but the backdrop
// is still visible. The hide has to finish its bookkeeping for First without also switching the
// blur off under Second.
TEST_F(PopupUIHandlerTest, AShowWinsOverTheLastPopupsRunningHide) {
    handler->Add(first, 0).Forget();
    world().Tick();
    Engine::Task<bool> removeFirst = handler->Remove(first, 0.5f);
    world().RunFor(0.2f);
    Engine::Task<bool> addSecond = handler->Add(second, 0.5f);
    world().Tick();
    EXPECT_TRUE(removeFirst.IsCompleted());  // its fade stopped: the popup is back home
    ExpectHome(first, 0, Vector3(1, 2, 3));
    world().RunFor(0.55f);
    ASSERT_TRUE(addSecond.IsCompleted());
    EXPECT_TRUE(addSecond.GetResult());
    EXPECT_TRUE(image->enabled());
    EXPECT_FLOAT_EQ(0.5f, image->color().a);
    // A hide that runs to its end disables the image and its source; neither may happen here after
    // the new show has begun.
    EXPECT_TRUE(image->source()->enabled());
}

TEST_F(PopupUIHandlerTest, APopupDestroyedWhileAddedNoLongerHoldsTheBlur) {
    Engine::LogCapture log;
    handler->Add(first, 0).Forget();
    handler->Add(second, 0).Forget();
    world().Tick();
    // Destroyed without Remove, so the registry has to notice by itself; two frames are allowed
    // for that.
    Engine::Object::Destroy(second);
    world().RunFrames(2);
    EXPECT_EQ(1, handler->Count());
    EXPECT_TRUE(image->enabled());  // the first still holds it

    Engine::Object::Destroy(first);
    world().RunFor(0.6f);  // the default fade
    EXPECT_EQ(0, handler->Count());
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(image->source()->enabled());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                             "PopupUIController: a popup was destroyed without being removed"));

    // The registry emptied itself through destruction alone. A true result here proves that no
    // stale entry is left to make this popup look like a second one.
    GameObject* next = GameObject::Create("Next", screen->transform());
    Engine::Task<bool> add = handler->Add(next, 0);
    world().Tick();
    ASSERT_TRUE(add.IsCompleted());
    EXPECT_TRUE(add.GetResult());  // a fresh blur
    EXPECT_TRUE(image->enabled());
}

class BlurMaskTest : public TarnTest::FreshWorld {
protected:
    BlurMaskTest() {
        GameObject* go = GameObject::Create("BlurMask");
        maskImage = go->AddComponent<Engine::Image>();
        shared = std::make_shared<Engine::Material>("Blur");
        maskImage->SetMaterial(shared);
        // Inactive while the component is added and given its image, so activation happens only
        // once m_mask is set.
        go->SetActive(false);
        mask = go->AddComponent<BlurMask>();
        mask->m_mask = Engine::Ref<Engine::Image>(maskImage);
        go->SetActive(true);
    }
    // Reads through the image and not through `shared`, since the mask swaps in a material of its
    // own.
    float Size() const { return maskImage->material()->GetFloat("_Size"); }
    std::shared_ptr<Engine::Material> shared;
    Engine::Image* maskImage = nullptr;
    BlurMask* mask = nullptr;
};

TEST_F(BlurMaskTest, BlursWithItsOwnMaterialAndEndsActiveOnlyWhenBlurred) {
    int done = 0;
    mask->OnBlur(true, 1, 0.5f, std::nullopt, [&] { ++done; });
    EXPECT_NE(shared, maskImage->material());
    EXPECT_FLOAT_EQ(0, Size());
    // 0.5 s of delay leaves 0.5 s of the 1 s tween, half way from 0 to 3, hence 1.5; the tolerance
    // absorbs frame steps.
    world().RunFor(1.0f);  // the delay and half the tween
    EXPECT_NEAR(1.5f, Size(), 0.1f);
    world().RunFor(0.6f);
    EXPECT_EQ(1, done);
    EXPECT_FLOAT_EQ(3, Size());
    EXPECT_TRUE(maskImage->gameObject()->activeSelf());

    mask->OnBlur(true, 1, 0, std::nullopt, [&] { ++done; });  // already there: no tween
    EXPECT_EQ(2, done);

    // With no duration and no delay the callback runs before OnBlur returns, so no frame is
    // stepped here.
    mask->OnBlur(false, 0, 0, std::nullopt, [&] { ++done; });
    EXPECT_EQ(3, done);
    EXPECT_FLOAT_EQ(0, Size());
    EXPECT_FALSE(maskImage->gameObject()->activeSelf());
    // The blur reached 3 on the mask's own material; the shared one must not have followed.
    EXPECT_EQ(0, shared->GetFloat("_Size"));
}

}  // namespace
