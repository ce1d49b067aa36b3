// Escape with nothing backable: the pause menu in a chapter, the exit confirmation at home; the
// key is throttled to one acted-upon press a second.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Keyboard.h"
#include "engine/loop/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/InputManager.h"
#include "game/Panoramas/PanoramaBackHandle.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/CommonUI.h"
#include "game/UI/Ingame/IngameMenu.h"
#include "game/UI/Ingame/IngameUI.h"
#include "game/UI/Ingame/IngameUI_Middle.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/UIManager.h"
#include "tests/FreshWorld.h"
#include "tests/game/Input/BackSystem/FakeBackTarget.h"
#include "tests/game/UI/DialogFixture.h"

using namespace Tarn;
using Inputs::BackManager;
using Inputs::BackPriority;

namespace {

class EscapeKeyTest : public TarnTest::FreshWorld {
protected:
    EscapeKeyTest() {
        Engine::GameObject::Create("Input")->AddComponent<Inputs::InputManager>();
        back = BackManager::I();
        ui = UI::UIManager::I();
        auto* common = Engine::GameObject::Create("CommonUI");
        dialog = TarnTest::MakeDialog(common, false);
        ui->AttachRoot(UI::UIType::Common, common->AddComponent<UI::CommonUI>());
        auto* outgame = Engine::GameObject::Create("OutgameUI");
        ui->AttachRoot(UI::UIType::Outgame, outgame->AddComponent<UI::OutgameUI>());
        auto* ingame = Engine::GameObject::Create("IngameUI");
        auto* middle = Engine::GameObject::Create("Middle");
        middle->transform()->SetParent(ingame->transform());
        UI::IngameUI* root = ingame->AddComponent<UI::IngameUI>();
        root->Middle = middle->AddComponent<UI::IngameUI_Middle>();
        auto* menuObject = Engine::GameObject::Create("Menu", middle->transform());
        menuObject->SetActive(false);
        menu = menuObject->AddComponent<UI::IngameMenu>();
        menu->m_fadeGroup =
            Engine::GameObject::Create("Panel", menuObject->transform())->AddComponent<Engine::CanvasGroup>();
        menu->Init();
        ui->AttachRoot(UI::UIType::Ingame, root);
        world().Tick();
    }
    void Escape() {
        Engine::Keyboard::Press(Engine::KeyCode::Escape);
        world().RunFrames(2);
    }

    BackManager* back = nullptr;
    UI::UIManager* ui = nullptr;
    UI::DialogUI* dialog = nullptr;
    UI::IngameMenu* menu = nullptr;
};

TEST_F(EscapeKeyTest, InAChapterTheMenuOpensAndClosesOneSecondApart) {
    ui->SetCurrent(UI::UIType::Ingame);
    Escape();
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ("menu", back->lastBackOutcome());
    EXPECT_EQ(menu, back->Peek());
    world().RunFor(0.5f);
    Escape();  // within a second of the acted-upon press: dropped
    EXPECT_TRUE(menu->IsOpen());
    world().RunFor(0.5f);
    Escape();  // the open menu refuses the back stack's own back: its fallback closes it
    EXPECT_EQ("menu", back->lastBackOutcome());
    world().RunFor(0.5f);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(nullptr, back->Peek());
}

TEST_F(EscapeKeyTest, ThePanoramaHandleAloneTakesNoBackSoTheMenuOpens) {
    ui->SetCurrent(UI::UIType::Ingame);
    Panoramas::PanoramaBackHandle handle;
    back->Push_Function(&handle);
    Escape();
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ("menu", back->lastBackOutcome());
    EXPECT_EQ(menu, back->Peek());
    world().RunFor(1.0f);
    Escape();  // the menu closes; the handle stays at the bottom
    world().RunFor(0.5f);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(&handle, back->Peek());
    back->Pop_Function(&handle);
}

TEST_F(EscapeKeyTest, AtHomeItAsksToLeaveUnlessTheDialogShows) {
    ui->SetCurrent(UI::UIType::Outgame);
    Escape();
    EXPECT_TRUE(dialog->isActiveAndEnabled());
    EXPECT_TRUE(dialog->cancelShown());
    world().RunFor(UI::DialogUI::kFadeTime);  // on the back stack once it has faded in
    EXPECT_EQ(dialog, back->Peek());
    // A back on the dialog cancels it; nothing falls through to ask again.
    world().RunFor(1.0f);
    Escape();
    // The dialog takes the back itself (it hides and cancels, and refuses to be popped); the
    // fallback sees it still fading out and asks nothing.
    EXPECT_EQ("none", back->lastBackOutcome());
    world().RunFor(UI::DialogUI::kFadeTime);
    EXPECT_FALSE(dialog->isActiveAndEnabled());
    EXPECT_EQ(nullptr, back->Peek());
    EXPECT_FALSE(Engine::Application::quitRequested());

    // Shown but off the stack (a dialog of someone else): Escape leaves it alone.
    back->Clear();
    dialog->gameObject()->SetActive(true);
    world().RunFor(1.0f);
    Escape();
    EXPECT_EQ("none", back->lastBackOutcome());
}

TEST_F(EscapeKeyTest, ConfirmingTheExitQuits) {
    ui->SetCurrent(UI::UIType::Outgame);
    Escape();
    ASSERT_TRUE(dialog->isActiveAndEnabled());
    world().RunFor(UI::DialogUI::kFadeTime);
    dialog->PressConfirm();
    EXPECT_TRUE(Engine::Application::quitRequested());
    world().RunFor(UI::DialogUI::kFadeTime);
    EXPECT_FALSE(dialog->isActiveAndEnabled());
    EXPECT_EQ(nullptr, back->Peek());
}

TEST_F(EscapeKeyTest, TheMenuKeepsEscapeWhileTheDialogShows) {
    ui->SetCurrent(UI::UIType::Ingame);
    dialog->gameObject()->SetActive(true);
    Escape();
    EXPECT_FALSE(menu->IsOpen());
}

}  // namespace
