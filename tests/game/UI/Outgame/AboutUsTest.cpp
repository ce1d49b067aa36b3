// The about page: its links go through the one link check (the mail link too), its d-pad starts
// on the first link, and the back key returns to the menu.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/Outgame/AboutUsController.h"
#include "tests/game/UI/Outgame/HomeFixture.h"

namespace {

using namespace Tarn;
using TarnTest::HomeFixture;

class AboutUsTest : public HomeFixture {
protected:
    static UI::AboutUsController* Page() { return Outgame()->m_aboutUs.get(); }
};

TEST_F(AboutUsTest, TheLinksReachTheRecorderAndANonWebLinkIsRefused) {
    ASSERT_TRUE(BootToMenu());
    Display()->m_aboutUs->Press();
    Run(1.6f);
    UI::AboutUsController* page = Page();
    ASSERT_EQ(Inputs::BackManager::I()->Peek(), page);
    ASSERT_EQ(page->m_linkButtons.size(), 7u);
    ASSERT_NE(page->DPadSelect(), nullptr);
    EXPECT_EQ(page->DPadSelect()->Count(), 7u);

    for (const auto& button : page->m_linkButtons) button->Press();
    const std::vector<std::string>& opened = Engine::Application::openedUrls();
    ASSERT_EQ(opened.size(), 7u);
    EXPECT_EQ(opened[0], page->m_urlFB);
    EXPECT_EQ(opened[5], page->m_urlMail);
    EXPECT_TRUE(opened[5].starts_with("mailto:"));
    EXPECT_EQ(opened[6], page->m_urlStudio);

    // A link that is not a web or mail address is refused, not opened.
    page->m_urlMail = "file:///etc/passwd";
    page->OpenMail();
    page->m_urlStudio = "javascript:alert(1)";
    page->OpenStudio();
    EXPECT_EQ(Engine::Application::openedUrls().size(), 7u);
}

TEST_F(AboutUsTest, TheBackKeyReturnsToTheMenu) {
    ASSERT_TRUE(BootToMenu());
    Display()->m_aboutUs->Press();
    Run(1.6f);
    Escape();
    EXPECT_FALSE(UI::UIManager::I()->Dialog()->isActiveAndEnabled());
    ASSERT_TRUE(RunUntil([] { return Home()->IsMenuShown(); }, 4.0f));
    EXPECT_FALSE(Page()->gameObject()->activeSelf());
    EXPECT_EQ(Inputs::BackManager::I()->Peek(), Home());
}

}  // namespace
