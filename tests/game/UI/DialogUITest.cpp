/*
 * Plays two kinds of dialog through their fades and checks what the back stack, the blur and the
 * callbacks do at each stage. DialogUITest uses a dialog that registers with a shared popup
 * handler, DialogHandlerTest one that carries its own mask and tap areas. Time passes only when
 * the world is run, so a test shows a dialog, runs part of a fade and then looks. Both kinds join
 * the back stack once the fade-in is over and leave it when the fade-out ends, but Back takes a
 * DialogHandler off by itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"
#include "game/Input/InputManager.h"
#include "game/UI/Common/DialogHandler.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/Popup/BlurMask.h"
#include "game/UI/Popup/PopupUIHandler.h"
#include "tests/FreshWorld.h"
#include "tests/game/UI/DialogFixture.h"
#include "tests/game/View/ViewFixture.h"

namespace {

using Engine::GameObject;
using Tarn::Inputs::BackManager;
using Tarn::UI::DialogUI;

// Taken from the dialog, so the tests follow a change of its fade time. They often run 0.5 and
// then 0.6 of it: the first stop is mid-fade, and the sum of 1.1 is safely past the end.
constexpr float kFade = DialogUI::kFadeTime;

// The common dialog over the popup registry's blurred backdrop, with the back stack.
class DialogUITest : public TarnTest::FreshWorld {
protected:
    // The input manager comes first, before the back manager is asked for. The popup handler gets
    // its blur root, canvas and backdrop before its Init, and the dialog is made last, when the
    // registry it will join is ready.
    DialogUITest() {
        GameObject::Create("Input")->AddComponent<Tarn::Inputs::InputManager>();
        back = BackManager::I();
        view = ViewTest::MakeView("Panorama");
        GameObject* root = GameObject::Create("Popups");
        popups = root->AddComponent<Tarn::UI::PopupUIHandler>();
        popups->blurObjectRoot =
            Engine::Ref<Engine::Transform>(GameObject::Create("BlurRoot", root->transform())->transform());
        popups->drawCanvas =
            GameObject::Create("DrawCanvas", root->transform())->AddComponent<Engine::Canvas>();
        GameObject* backdrop = GameObject::Create("Backdrop", root->transform());
        image = backdrop->AddComponent<Engine::TranslucentImage>();
        auto* blur = backdrop->AddComponent<Tarn::UI::TarnTranslucentBlurImage>();
        blur->blurSource = view;
        popups->blurImageController = blur;
        popups->Init();
        common = GameObject::Create("CommonUI");
        // The true asks for the shared blurred backdrop in place of the dialog's own dim mask.
        dialog = TarnTest::MakeDialog(common, true);
        world().Tick();
    }
    // Looks through the whole stack, not just its top; tests that care about the top use Peek().
    bool OnStack() const {
        for (auto* t : back->backableStack())
            if (t == dialog) return true;
        return false;
    }
    float Alpha() const { return dialog->m_canvas->alpha(); }

    BackManager* back = nullptr;
    std::shared_ptr<Tarn::View> view;
    Tarn::UI::PopupUIHandler* popups = nullptr;
    Engine::TranslucentImage* image = nullptr;
    GameObject* common = nullptr;
    DialogUI* dialog = nullptr;
    // Members are built before the constructor body runs, so the capture also holds whatever is
    // logged during set-up.
    Engine::LogCapture log;
};

TEST_F(DialogUITest, InitLeavesItHiddenWithTheButtonsOffAndTheOwnMaskAsAsked) {
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(0, Alpha());
    EXPECT_FALSE(dialog->m_confirm->enabled());
    EXPECT_FALSE(dialog->m_cancel->enabled());
    EXPECT_FALSE(dialog->maskShown()) << "the blurred dialog needs no dim mask";
    // The opposite case, and without a parent: a dialog that does not use the backdrop shows its
    // own mask right after Init.
    DialogUI* own = TarnTest::MakeDialog(nullptr, false);
    EXPECT_TRUE(own->maskShown());
}

TEST_F(DialogUITest, ConfirmAndCancelFadesOutOverHalfASecondAndLeavesTheStackAtItsEnd) {
    int confirmed = 0, cancelled = 0;
    // The last two arguments are the dim mask and the hiding on a press. With false and true there
    // is no mask, and PressConfirm below starts the fade-out by itself.
    dialog->ConfirmAndCancel(
        "Leave?", [&] { ++confirmed; }, [&] { ++cancelled; }, false, true);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_TRUE(popups->IsAdded(dialog->gameObject()));
    EXPECT_EQ("Leave?", dialog->message());
    EXPECT_TRUE(dialog->confirmShown());
    EXPECT_TRUE(dialog->cancelShown());
    world().RunFor(kFade * 0.5f);
    EXPECT_FALSE(OnStack()) << "not on the stack while it fades in";
    world().RunFor(kFade * 0.6f);
    EXPECT_FLOAT_EQ(1, Alpha());
    ASSERT_TRUE(OnStack());
    EXPECT_EQ(dialog, back->Peek());

    dialog->PressConfirm();
    EXPECT_EQ(1, confirmed) << "the callback runs in the press's frame";
    EXPECT_EQ(0, cancelled);
    // The first press already started the fade-out, so neither button may run a callback from here
    // on, although the dialog is still visible.
    dialog->PressConfirm();
    dialog->PressCancel();
    EXPECT_EQ(1, confirmed) << "a press runs its callback once";
    EXPECT_EQ(0, cancelled);
    // The two lists let go at different times: the popup registry at the start of the fade-out,
    // the back stack at its end.
    EXPECT_FALSE(popups->IsAdded(dialog->gameObject()));
    EXPECT_TRUE(OnStack());
    world().RunFor(kFade * 0.5f);
    EXPECT_TRUE(OnStack()) << "it stays on the stack while it fades out";
    EXPECT_TRUE(image->enabled()) << "the only popup's blur is still fading";
    world().RunFor(kFade * 0.6f);
    EXPECT_FALSE(OnStack());
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_FALSE(image->enabled()) << "the blur went with the only popup";
    // Covers set-up, showing, both extra presses and the removal from the stack.
    EXPECT_EQ(0u, log.Count(Engine::LogType::Error));
}

TEST_F(DialogUITest, InfoHasNoButtonsAndBackCancelsIt) {
    dialog->Info("Saving...", false, true);
    EXPECT_FALSE(dialog->confirmShown());
    EXPECT_FALSE(dialog->cancelShown());
    world().RunFor(kFade + 0.1f);
    ASSERT_EQ(dialog, back->Peek());
    int cancelled = 0;
    // Info takes no callbacks, so the event that Back ends in is set directly.
    dialog->CancelEvent = [&] { ++cancelled; };
    // TryBack is a task, so the world runs two frames before the outcome is checked. That is too
    // short for the fade-out, hence the dialog is still on the stack.
    Engine::Task<bool> backed = back->TryBack();
    world().RunFrames(2);
    EXPECT_EQ(1, cancelled);
    EXPECT_TRUE(OnStack()) << "the back stack does not remove it; its fade-out does";
    world().RunFor(kFade + 0.1f);
    EXPECT_FALSE(OnStack());
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
}

TEST_F(DialogUITest, WithoutAutoHideAPressLeavesItUpWithTheButtonsNotInteractable) {
    int sent = 0;
    // Here the mask is asked for and hiding is not, so the mask shows even on a dialog set up for
    // the blurred backdrop.
    dialog->ConfirmAndCancel(
        "Send the report?", [&] { ++sent; }, nullptr, true, false);
    EXPECT_TRUE(dialog->maskShown());
    world().RunFor(kFade + 0.1f);
    dialog->PressConfirm();
    // Long enough for a fade-out to finish, had the press started one.
    world().RunFor(1.0f);
    EXPECT_EQ(1, sent);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(1, Alpha());
    EXPECT_FALSE(dialog->m_confirm->interactable());
    EXPECT_FALSE(dialog->m_cancel->interactable());
    dialog->PressCancel();  // a null cancel is skipped, and the button is off anyway
    EXPECT_TRUE(OnStack());
    // Showing it again makes the buttons usable again.
    dialog->Confirm(
        "Sent.", [&] { ++sent; }, true, true);
    EXPECT_TRUE(dialog->confirmInteractable());
}

// The second call must not restart anything that the first one finished, neither the fade nor the
// push.
TEST_F(DialogUITest, ShowingAVisibleDialogChangesOnlyTheTextAndTheButtons) {
    dialog->Confirm("First", nullptr, false, true);
    world().RunFor(kFade + 0.1f);
    ASSERT_EQ(1u, back->backableStack().size());
    int cancelled = 0;
    dialog->ConfirmAndCancel(
        "Second", nullptr, [&] { ++cancelled; }, false, true);
    EXPECT_FALSE(dialog->IsFading()) << "no second fade";
    EXPECT_EQ("Second", dialog->message());
    EXPECT_TRUE(dialog->cancelShown());
    // The second call still goes to the registry, which refuses the duplicate with a log and keeps
    // its one entry.
    EXPECT_TRUE(log.Contains("PopupUIController: popup is already added"));
    world().RunFor(kFade + 0.1f);
    EXPECT_EQ(1u, back->backableStack().size()) << "no second push";
    // The first call had no cancel at all, so a count of 1 shows that the new callbacks were taken
    // over along with the text.
    dialog->PressCancel();
    EXPECT_EQ(1, cancelled);
}

// Halfway through the fade-out the dialog is still on the stack. Coming back must neither push it
// again nor let the abandoned fade-out remove it or switch it off at its end.
TEST_F(DialogUITest, ShownAgainDuringItsFadeOutItFadesBackInWithoutASecondPush) {
    dialog->Confirm("First", nullptr, false, true);
    world().RunFor(kFade + 0.1f);
    dialog->Hidden();
    world().RunFor(kFade * 0.5f);
    dialog->Confirm("Again", nullptr, false, true);
    EXPECT_TRUE(dialog->IsFading());
    // Runs past the moment the old fade-out would have ended, so a leftover ending would show in
    // the checks below.
    world().RunFor(kFade + 0.1f);
    EXPECT_FLOAT_EQ(1, Alpha());
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(1u, back->backableStack().size());
    EXPECT_FALSE(log.Contains("Circular detected"));
    EXPECT_EQ(dialog, back->Peek());
}

// Hidden() may be called on a dialog that is not up. The registry is still asked and logs that it
// has no such popup.
TEST_F(DialogUITest, HidingAHiddenDialogChangesNothingButTheRegistrySays) {
    dialog->Hidden();
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains("PopupUIController: popup is not added"));
}

TEST_F(DialogUITest, TheDPadMovesBetweenCancelAndConfirm) {
    dialog->ConfirmAndCancel("Leave?", nullptr, nullptr, false, true);
    ASSERT_NE(nullptr, dialog->DPadSelect());
    // One entry for each of the two buttons shown.
    EXPECT_EQ(2u, dialog->DPadSelect()->Count());
}

// The self-contained dialog with its tap areas over its own blur mask.
class DialogHandlerTest : public TarnTest::FreshWorld {
protected:
    // The object stays inactive until the canvas, message, mask and tap areas are all assigned,
    // then wakes, and only then is Init called.
    DialogHandlerTest() {
        GameObject::Create("Input")->AddComponent<Tarn::Inputs::InputManager>();
        back = BackManager::I();
        auto* object = GameObject::Create("Dialog");
        object->SetActive(false);
        dialog = object->AddComponent<Tarn::UI::DialogHandler>();
        dialog->m_canvas = object->AddComponent<Engine::CanvasGroup>();
        dialog->m_message = GameObject::Create("Message", object->transform())->AddComponent<Engine::Text>();
        auto* maskObject = GameObject::Create("Blur", object->transform());
        maskImage = maskObject->AddComponent<Engine::Image>();
        // A new material for every fixture, so nothing written to it carries over into another
        // test.
        maskImage->SetMaterial(std::make_shared<Engine::Material>("Blur"));
        auto* blur = maskObject->AddComponent<BlurMask>();
        blur->m_mask = maskImage;
        dialog->m_mask = blur;
        // The pairs hold the addresses of the dialog's fields, so assigning through area fills the
        // fields themselves. Pairs of plain values would leave the dialog without tap areas.
        for (auto [area, name] :
             {std::pair{&dialog->m_confirm, "Confirm"}, std::pair{&dialog->m_cancel, "Cancel"},
              std::pair{&dialog->m_refresh, "Refresh"}})
            *area = GameObject::Create(name, object->transform())->AddComponent<Engine::BoxCollider2D>();
        object->SetActive(true);
        dialog->Init();
        world().Tick();
    }
    // Counts every warning since the fixture was built, whatever its text. A zero therefore rules
    // out other warnings as well.
    int Pops() const { return static_cast<int>(log.Count(Engine::LogType::Warning)); }
    bool OnStack() const {
        for (auto* t : back->backableStack())
            if (t == dialog) return true;
        return false;
    }

    BackManager* back = nullptr;
    Tarn::UI::DialogHandler* dialog = nullptr;
    Engine::Image* maskImage = nullptr;
    Engine::LogCapture log;
};

TEST_F(DialogHandlerTest, InitUnblursAndHidesIt) {
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(0, dialog->m_canvas->alpha());
    EXPECT_FALSE(maskImage->gameObject()->activeSelf());
}

// One dialog goes through all the forms without being hidden in between, so each form also has to
// switch off what the last one left on: Refresh follows All and must turn both Confirm and Cancel
// off.
TEST_F(DialogHandlerTest, EachFormShowsOnlyItsTapAreas) {
    const struct {
        const char* form;
        bool confirm, cancel, refresh;
    } cases[] = {{"Confirm", true, false, false},
                 {"Cancel", false, true, false},
                 {"All", true, true, false},
                 {"Refresh", false, false, true}};
    for (const auto& c : cases) {
        // A std::string, because == on two C strings would compare addresses and not text.
        const std::string form = c.form;
        if (form == "Confirm") dialog->Confirm("m", [] {});
        if (form == "Cancel") dialog->Cancel("m", [] {});
        if (form == "All")
            dialog->All(
                "m", [] {}, [] {});
        if (form == "Refresh") dialog->Refresh("m", [] {});
        // An area counts as shown only if its collider is enabled and its object is active; either
        // one being off is enough to hide it.
        EXPECT_EQ(c.confirm, dialog->m_confirm->enabled() && dialog->m_confirm->gameObject()->activeSelf())
            << c.form;
        EXPECT_EQ(c.cancel, dialog->m_cancel->enabled() && dialog->m_cancel->gameObject()->activeSelf())
            << c.form;
        EXPECT_EQ(c.refresh, dialog->m_refresh->enabled() && dialog->m_refresh->gameObject()->activeSelf())
            << c.form;
    }
}

TEST_F(DialogHandlerTest, BackRunsTheBackCallbackAndTheStackRemovesIt) {
    int cancelled = 0, confirmed = 0;
    dialog->All(
        "Retry?", [&] { ++confirmed; }, [&] { ++cancelled; });
    EXPECT_EQ("Retry?", dialog->m_message->text());
    EXPECT_TRUE(maskImage->gameObject()->activeSelf()) << "the backdrop blurs in";
    world().RunFor(dialog->m_timeFadeIn * 0.5f);
    EXPECT_FALSE(OnStack());
    world().RunFor(dialog->m_timeFadeIn * 0.6f);
    ASSERT_TRUE(OnStack());
    // Confirming does not take this dialog down. It is still on the stack afterwards, which is why
    // Back can reach it next.
    dialog->TriggerConfirm();
    EXPECT_EQ(1, confirmed);
    Engine::Task<bool> backed = back->TryBack();
    world().RunFrames(2);
    EXPECT_EQ(1, cancelled) << "the back callback of All is the cancel";
    // Gone after two frames, with no Hidden() called by the test: here the stack does the
    // removing, unlike for DialogUI.
    EXPECT_FALSE(OnStack());
}

TEST_F(DialogHandlerTest, HiddenRightAfterItsFadeInLeavesTheStackOnceAtTheEndOfTheFadeOut) {
    dialog->Confirm("Sent.", [] {});
    // Just 0.05 s past the fade-in, so the push has only now happened when the fade-out begins.
    world().RunFor(dialog->m_timeFadeIn + 0.05f);
    ASSERT_TRUE(OnStack());
    int canvasEnd = 0, maskEnd = 0;
    dialog->Hidden(
        true, [&] { ++canvasEnd; }, [&] { ++maskEnd; });
    // The tap area goes off at once, not at the end of the fade, so a fading dialog takes no more
    // taps.
    EXPECT_FALSE(dialog->m_confirm->enabled());
    world().RunFor(dialog->m_timeFadeOut * 0.5f);
    EXPECT_TRUE(OnStack());
    world().RunFor(dialog->m_timeFadeOut * 0.6f);
    EXPECT_FALSE(OnStack());
    // The canvas and the mask each report their own end, and each does so once.
    EXPECT_EQ(1, canvasEnd);
    EXPECT_EQ(1, maskEnd);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_FALSE(maskImage->gameObject()->activeSelf());
    EXPECT_EQ(0, Pops()) << "no second pop of a dialog not on the stack";
}

// The push belongs to the end of the fade-in, so hiding halfway has to call it off.
TEST_F(DialogHandlerTest, HiddenDuringItsFadeInIsNeverPushed) {
    dialog->Confirm("Sent.", [] {});
    world().RunFor(dialog->m_timeFadeIn * 0.5f);
    dialog->Hidden(false, nullptr, nullptr);
    // Long enough for both fades, so a push left over from the interrupted fade-in would have
    // happened by now. The null callbacks passed above have to be accepted too.
    world().RunFor(dialog->m_timeFadeIn + dialog->m_timeFadeOut);
    EXPECT_FALSE(OnStack());
    EXPECT_TRUE(back->backableStack().empty());
}

}  // namespace
