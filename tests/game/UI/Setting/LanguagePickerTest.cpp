// The settings page's two language pickers over the demo pack's languages: one button per
// language key, the current one marked, a press applying its language at once, and back or
// confirm closing the popup with the choice kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Languages/LanguageChangedEvent.h"
#include "game/Languages/LanguageEvent.h"
#include "game/Languages/VoiceLanguageChangedEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/game/UI/Setting/SettingsPage.h"

namespace {

using Tarn::UI::LanaugaeUIHandlerBase;
using Tarn::Utilities::DomainEvents;

// Counts language events, with one counter for each type, so a test can tell a text language
// change from a voice change and a single event from a repeated one.
struct LanguageSpy {
    int loads = 0, changes = 0, voices = 0;
    Engine::Lifetime life;
    const Engine::Lifetime& GetLifetime() const { return life; }
    void OnLoad(const std::shared_ptr<Tarn::Languages::LanguageEvent>&) { ++loads; }
    void OnChange(const Tarn::Languages::LanguageChangedEvent&) { ++changes; }
    void OnVoice(const Tarn::Languages::VoiceLanguageChangedEvent&) { ++voices; }
};

class LanguagePickerTest : public TarnTest::SettingsPage {
protected:
    void SetUp() override {
        // The base goes first: it mounts the pack and switches to English, and registering
        // afterwards keeps that switch out of the counts.
        SettingsPage::SetUp();
        DomainEvents::Register<&LanguageSpy::OnLoad>(&spy);
        DomainEvents::Register<&LanguageSpy::OnChange>(&spy);
        DomainEvents::Register<&LanguageSpy::OnVoice>(&spy);
    }
    // The event registry holds the address of `spy`, a member of this fixture, so the handlers
    // must be removed before the fixture goes away.
    void TearDown() override {
        DomainEvents::Unregister<&LanguageSpy::OnLoad>(&spy);
        DomainEvents::Unregister<&LanguageSpy::OnChange>(&spy);
        DomainEvents::Unregister<&LanguageSpy::OnVoice>(&spy);
        SettingsPage::TearDown();
    }
    static std::vector<std::string> Labels(const LanaugaeUIHandlerBase& picker) {
        std::vector<std::string> out;
        for (const auto& b : picker.GeneratedButtons()) out.push_back(b->Text->text());
        return out;
    }
    // The labels of the buttons whose mark shows.
    static std::vector<std::string> Marked(const LanaugaeUIHandlerBase& picker) {
        std::vector<std::string> out;
        for (const auto& b : picker.GeneratedButtons())
            if (b->SelectImage->enabled()) out.push_back(b->Text->text());
        return out;
    }
    // Presses the first button with this label through its Button component and returns at once,
    // so the list is not walked further after a press that may alter it. A missing label fails the
    // test instead of passing silently. This name hides the slider Press of the base class.
    static void Press(const LanaugaeUIHandlerBase& picker, const std::string& label) {
        for (const auto& b : picker.GeneratedButtons())
            if (b->Text->text() == label) return b->gameObject()->GetComponent<Engine::Button>()->Press();
        ADD_FAILURE() << "no button " << label;
    }
    // A text on the page outside the display's own fields, used to see that a language change
    // reaches the page's other texts as well.
    Engine::Text* Title() {
        return page->gameObject()->transform()->Find("Title")->gameObject()->GetComponent<Engine::Text>();
    }

    LanguageSpy spy;
};

TEST_F(LanguagePickerTest, ThePickersOfferEachLanguageOnceWithTheCurrentOneMarked) {
    // Build without Open: the buttons and marks must exist once the page is initialised, before a
    // picker is shown.
    Build();
    EXPECT_EQ(Labels(*page->m_language),
              (std::vector<std::string>{"English", "日本語", "繁體中文", "簡體中文"}));
    EXPECT_EQ(Marked(*page->m_language), (std::vector<std::string>{"English"}));
    EXPECT_EQ(Labels(*page->m_voiceLanguage), (std::vector<std::string>{"English", "日本語", "中文"}));
    EXPECT_EQ(Marked(*page->m_voiceLanguage), (std::vector<std::string>{"English"}));
}

TEST_F(LanguagePickerTest, TwoInfosOfOneKeyGiveOneButton) {
    // The callback runs before Init, so the buttons are made from these infos and not from the
    // template's. The second English entry differs only in its name, which shows that the key
    // decides what is a duplicate and that the first name is the one kept.
    Build([](Tarn::UI::SystemSettingController& c) {
        auto info = [](const char* key, const char* name) {
            Tarn::Languages::LanguageInfo i;
            i.Key = key;
            i.DisplayName = name;
            return i;
        };
        c.m_language->m_infos = {info("English", "English"), info("English", "English again"),
                                 info("Japanese", "日本語")};
    });
    EXPECT_EQ(Labels(*page->m_language), (std::vector<std::string>{"English", "日本語"}));
}

// Opened from the page it is a popup on the back stack; another language changes every visible
// text at once and the page's label; back closes it and keeps the choice.
TEST_F(LanguagePickerTest, AnotherLanguageChangesTheTextsAtOnceAndBackKeepsIt) {
    Build();
    Open();
    EXPECT_EQ(Title()->text(), "Settings");
    page->OnLanguangeClicked();
    world().Tick();
    LanaugaeUIHandlerBase& picker = *page->m_language;
    EXPECT_TRUE(picker.gameObject()->activeSelf());
    EXPECT_TRUE(popups->IsAdded(picker.gameObject()));
    EXPECT_EQ(Tarn::Inputs::BackManager::I()->Peek(), &picker);
    // The label is the display name, while the manager and the save use the key: pressing 繁體中文
    // stores ChineseTraditional.
    Press(picker, "繁體中文");
    EXPECT_EQ(Tarn::Languages::LanguageManager::I()->Language(), "ChineseTraditional");
    // No frame is run between the press and these checks, so the texts and the mark have to change
    // within the press itself.
    EXPECT_EQ(Title()->text(), "設定");
    EXPECT_EQ(display->m_languageText->text(), "繁體中文");
    EXPECT_EQ(display->m_motionModeText->text(), "關閉");
    EXPECT_EQ(Marked(picker), (std::vector<std::string>{"繁體中文"}));
    EXPECT_EQ(spy.changes, 1);
    Tarn::Inputs::BackManager::I()->TryBack().Forget();
    // Longer than the popup registry's default half-second fade, since a popup stays lifted until
    // its blur has gone.
    world().RunFor(0.6f);
    EXPECT_FALSE(picker.gameObject()->activeSelf());
    EXPECT_FALSE(popups->IsAdded(picker.gameObject()));
    EXPECT_EQ(Tarn::Inputs::BackManager::I()->Peek(), page);
    EXPECT_EQ(Tarn::Languages::LanguageManager::I()->Language(), "ChineseTraditional");
    // Going back closes the picker without undoing the choice, which must also have reached the
    // stored options.
    EXPECT_EQ(Tarn::Common::DeviceCacher::Language(), "ChineseTraditional");
    EXPECT_TRUE(page->gameObject()->activeSelf());
    // The next back closes the page.
    EXPECT_FALSE(Tarn::Inputs::BackManager::I()->IsBacking());
    Tarn::Inputs::BackManager::I()->TryBack().Forget();
    world().RunFor(0.6f);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    // The page's return callback has run once for the two backs, so closing the picker did not
    // count as leaving the page.
    EXPECT_EQ(returned, 1);
}

TEST_F(LanguagePickerTest, TheCurrentLanguageRaisesNothing) {
    Build();
    Open();
    page->OnLanguangeClicked();
    page->OnVoiceLanguangeClicked();
    // Cleared after both pickers are open, so the zeros below speak of the presses alone.
    spy.loads = spy.changes = spy.voices = 0;
    Press(*page->m_language, "English");
    Press(*page->m_voiceLanguage, "English");
    EXPECT_EQ(spy.loads, 0);
    EXPECT_EQ(spy.changes, 0);
    EXPECT_EQ(spy.voices, 0);
}

// The voice picker stores the voice language; the page shows its display name. The confirm
// button closes the popup like back.
TEST_F(LanguagePickerTest, TheVoicePickerChangesTheVoiceLanguageAndConfirmCloses) {
    Build();
    Open();
    page->OnVoiceLanguangeClicked();
    world().Tick();
    LanaugaeUIHandlerBase& picker = *page->m_voiceLanguage;
    Press(picker, "日本語");
    // One press raises one voice event; the text language, checked below, stays English because
    // the two settings are independent.
    EXPECT_EQ(spy.voices, 1);
    EXPECT_EQ(Tarn::Languages::LanguageManager::I()->VoiceLanguage(), "Japanese");
    // The page shows the display name 日本語 for the stored key Japanese.
    EXPECT_EQ(display->m_voiceLanguageText->text(), "日本語");
    EXPECT_EQ(Tarn::Languages::LanguageManager::I()->Language(), "English");
    picker.OnLanguangeConfirmClicked();
    // Confirm starts a close that takes time, as back does, so the picker is checked only after
    // the fade.
    world().RunFor(0.6f);
    EXPECT_FALSE(picker.gameObject()->activeSelf());
    EXPECT_FALSE(picker.IsShow());
    EXPECT_EQ(Tarn::Inputs::BackManager::I()->Peek(), page);
    EXPECT_EQ(Tarn::Common::DeviceCacher::VoiceLanguage(), "Japanese");
}

}  // namespace
