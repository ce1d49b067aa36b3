// The chapter-select page of the demo pack: which entries are completed, current or locked by the
// passed chapters and the record, which the d-pad reaches, and the question with its fades and
// the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/Image.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/Outgame/ChapterSelect/ChapterSelectController.h"
#include "game/UI/Outgame/ChapterSelect/ChapterSelectDialog.h"
#include "game/UI/Outgame/ChapterSelect/ChapterSelectItem.h"
#include "tests/game/UI/Outgame/HomeFixture.h"

namespace {

using namespace Tarn;
using Common::Chapter;
using TarnTest::HomeFixture;

// Steps the chapter-select page through the booted game and judges each entry by which of its
// buttons is active. Most tests enter by a press in the home menu, wait out the page's move, press
// an entry and then look at the question dialog, the back stack and the log. The table test
// instead boots without the menu and calls the page's Init again with its own record. The last
// test needs no world, since it calls a static function with plain arguments.
enum class Look { Completed, Current, Locked };

// Completed is checked first and wins if both buttons are active. Locked is the fall-through:
// m_lockBtn is not looked at, so an entry with no active button also reads as Locked. activeSelf
// ignores the parents, which lets this work while the page itself is still hidden.
Look LookOf(const UI::ChapterSelectItem* item) {
    auto shown = [](const Engine::Ref<Engine::Button>& b) { return b && b->gameObject()->activeSelf(); };
    if (shown(item->m_completeBtn)) return Look::Completed;
    if (shown(item->m_unlockBtn)) return Look::Current;
    return Look::Locked;
}

class ChapterSelectTest : public HomeFixture {
protected:
    static UI::ChapterSelectController* Page() { return Outgame()->m_chapter.get(); }
    // Finds the entry by the chapter value it holds, not by its place in the list. Empty
    // references are skipped, and the result is null when no entry has that chapter.
    static UI::ChapterSelectItem* Item(Chapter c) {
        for (const auto& ref : Page()->m_chapterItems)
            if (ref && ref->Chapter == c) return ref.get();
        return nullptr;
    }
    static UI::ChapterSelectDialog* Dialog() { return Page()->m_dialog.get(); }
    // The page entered from the menu, its move over.
    void EnterPage() {
        ASSERT_TRUE(BootToMenu());
        Display()->m_chapter->Press();
        // The page becomes the top of the back stack as part of entering, so the check below would
        // come too early without this wait.
        Run(1.6f);
        ASSERT_EQ(Inputs::BackManager::I()->Peek(), Page());
    }
};

// With no passed chapter the record decides the current one; otherwise it is the chapter after the
// highest passed, whatever the record says. Chapters 1 and 2 passed with a record in chapter 1
// gives chapter 3.
TEST_F(ChapterSelectTest, TheLooksFollowThePassedChaptersOrTheRecord) {
    struct Case {
        const char* name;
        std::vector<Chapter> passed;
        Chapter record;
        Chapter current;
    };
    const Case cases[] = {
        {"nothing passed, the record in chapter 3", {}, Chapter::Ch3, Chapter::Ch3},
        {"chapters 1 and 2 passed, the record in chapter 1",
         {Chapter::Ch1, Chapter::Ch2},
         Chapter::Ch1,
         Chapter::Ch3},
        {"chapter 10 passed", {Chapter::Ch1, Chapter::Ch10}, Chapter::Ch1, Chapter::Max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a reset world with its own log, so a page set up by the case
        // before cannot answer for this one.
        Restart();
        for (Chapter p : c.passed) Common::DeviceCacher::SavePassChapter(Branchs::Branch::Production, p);
        Boot();
        ASSERT_NE(Page(), nullptr);
        // The demo has only chapter 1's nodes, so the page is set up again for a record in the
        // case's chapter, over all ten entries as authored.
        Page()->m_dPadHandler.m_targets.clear();
        // Init leaves the locked entries out of the target list, and the boot has already run it
        // once. The list is therefore refilled with all ten targets, or the entries dropped at
        // boot would be missing for the new record too.
        for (const auto& item : Page()->m_chapterItems)
            Page()->m_dPadHandler.m_targets.emplace_back(
                item->GetComponent<Inputs::TarnDPadManualTargetBase>());
        Page()->Init([] {}, std::make_shared<Common::FlowData>(c.record));
        EXPECT_EQ(Page()->Current(), c.current);
        EXPECT_FALSE(Page()->gameObject()->activeSelf()) << "hidden until entered";
        std::vector<const Inputs::TarnDPadManualTargetBase*> reachable;
        for (const auto& t : Page()->m_dPadHandler.m_targets) reachable.push_back(t.get());
        for (int n = 1; n <= 10; ++n) {
            SCOPED_TRACE(n);
            UI::ChapterSelectItem* item = Item(static_cast<Chapter>(n));
            ASSERT_NE(item, nullptr);
            // With chapter 3 current, 1 and 2 must be completed, 3 current and 4 to 10 locked.
            // With Max current no entry is the current one, and all ten must be completed.
            const Look want = n < static_cast<int>(c.current)    ? Look::Completed
                              : n == static_cast<int>(c.current) ? Look::Current
                                                                 : Look::Locked;
            EXPECT_EQ(LookOf(item), want);
            const bool dpad =
                std::find(reachable.begin(), reachable.end(),
                          item->GetComponent<Inputs::TarnDPadManualTargetBase>()) != reachable.end();
            EXPECT_EQ(dpad, want != Look::Locked) << "locked entries are no d-pad target";
        }
    }
}

// The entry is moved past the last chapter and set up with chapter 1 current. By order alone it
// would count as locked, yet it must show no button at all, the lock included.
TEST_F(ChapterSelectTest, AnEntryPastTheLastChapterShowsNothing) {
    Boot();
    UI::ChapterSelectItem* item = Item(Chapter::Ch1);
    ASSERT_NE(item, nullptr);
    item->Chapter = Chapter::Max;
    item->Setup(Chapter::Ch1, Page());
    EXPECT_EQ(item->CurrentBtn(), nullptr);
    EXPECT_FALSE(item->m_lockBtn->gameObject()->activeSelf());
}

// Nothing is passed and the record is a fresh one in chapter 1, so chapter 2 is locked. The 0.6 s
// wait would be long enough for the question to fade in if the press had opened it.
TEST_F(ChapterSelectTest, ALockedEntryOnlyLogs) {
    EnterPage();
    Item(Chapter::Ch2)->m_lockBtn->Press();
    Run(0.6f);
    EXPECT_TRUE(Logged("此章節還還未解鎖"));
    EXPECT_FALSE(Dialog()->gameObject()->activeSelf());
    EXPECT_EQ(Inputs::BackManager::I()->Peek(), Page());
}

// A record in chapter 1 with chapter 1 passed makes chapter 1 completed and chapter 2 current, so
// one page offers both wordings of the question.
TEST_F(ChapterSelectTest, TheQuestionTellsReplayingFromStartingAndIgnoresRequestsWhileItFades) {
    StoreRecord(10101);
    Common::DeviceCacher::SavePassChapter(Branchs::Branch::Production, Chapter::Ch1);
    EnterPage();
    ASSERT_EQ(LookOf(Item(Chapter::Ch1)), Look::Completed);
    ASSERT_EQ(LookOf(Item(Chapter::Ch2)), Look::Current);

    Item(Chapter::Ch1)->m_completeBtn->Press();
    EXPECT_TRUE(Dialog()->IsPerforming());
    EXPECT_EQ(Dialog()->MsgText->text(), "Play this chapter again? The saved game will be replaced.");
    // The entry stops taking presses as soon as the question opens, not when its fade ends, so a
    // second press cannot open it again.
    EXPECT_FALSE(Item(Chapter::Ch1)->m_completeBtn->interactable());
    Dialog()->OnCancelClicked();  // during the fade-in: ignored
    Run(0.6f);
    EXPECT_TRUE(Dialog()->gameObject()->activeSelf());
    EXPECT_TRUE(Dialog()->ConfirmBtn->interactable());
    EXPECT_EQ(Inputs::BackManager::I()->Peek(), Dialog());

    // The cancel starts the fade-out, so the confirm right after it falls inside that fade. Had it
    // counted, the start line would be in the log.
    Dialog()->OnCancelClicked();
    Dialog()->OnConfirmClicked();  // during the fade-out: ignored
    Run(0.6f);
    EXPECT_FALSE(Dialog()->gameObject()->activeSelf());
    EXPECT_FALSE(Logged("[Home] start chapter"));
    // The entry fades back in and takes presses again.
    EXPECT_TRUE(Item(Chapter::Ch1)->m_completeBtn->interactable());
    EXPECT_FLOAT_EQ(Item(Chapter::Ch1)->m_completeBtn->GetComponent<Engine::Image>()->color().a, 1.0f);

    Item(Chapter::Ch2)->m_unlockBtn->Press();
    EXPECT_EQ(Dialog()->MsgText->text(), "Start this chapter?");
    Run(0.6f);
    // The request is logged within the same call, while the new game itself follows later and is
    // looked for after 2.6 s.
    Dialog()->OnConfirmClicked();
    EXPECT_TRUE(Logged("[Home] start chapter Ch2"));
    Run(2.6f);
    EXPECT_TRUE(Logged("[Start-up] StartNewGame(Ch2)"));
}

// On a fresh record chapter 1 is the current entry, so its m_unlockBtn is the one that opens the
// question.
TEST_F(ChapterSelectTest, TheBackKeyClosesTheQuestionAndNothingElse) {
    EnterPage();
    Item(Chapter::Ch1)->m_unlockBtn->Press();
    Run(0.6f);
    ASSERT_EQ(Inputs::BackManager::I()->Peek(), Dialog());
    Escape();
    Run(0.6f);
    EXPECT_FALSE(Dialog()->gameObject()->activeSelf());
    EXPECT_EQ(Inputs::BackManager::I()->Peek(), Page());
    EXPECT_FALSE(UI::UIManager::I()->Dialog()->isActiveAndEnabled())
        << "one back, one effect: no quit question";
    EXPECT_EQ(Inputs::BackManager::I()->lastBackOutcome(), "back");

    // A back while the question still fades in closes it once it is shown.
    Run(1.0f);  // past the back key's throttle
    Item(Chapter::Ch1)->m_unlockBtn->Press();
    Run(0.1f);
    // The key comes about 0.1 s into the fade-in, when the question does not take a cancel yet.
    // The 1.2 s below leave room for the rest of the fade-in and the whole fade-out.
    Escape();
    EXPECT_FALSE(UI::UIManager::I()->Dialog()->isActiveAndEnabled());
    Run(1.2f);
    EXPECT_FALSE(Dialog()->gameObject()->activeSelf());
    EXPECT_EQ(Inputs::BackManager::I()->Peek(), Page());

    // The back key on the page itself returns to the menu.
    Run(0.5f);
    Escape();
    ASSERT_TRUE(RunUntil([] { return Home()->IsMenuShown(); }, 4.0f));
    EXPECT_FALSE(Page()->gameObject()->activeSelf());
    EXPECT_FALSE(UI::UIManager::I()->Dialog()->isActiveAndEnabled());
}

// Chapters 2 and 1 passed, in that order, give chapter 3: the highest counts, not the last in the
// list, and the record in chapter 4 is ignored. Chapter 10 gives Max, and with neither passed
// chapters nor a record the answer is chapter 1.
TEST(ChapterSelectCurrentChapter, IsTheChapterAfterTheHighestPassedOne) {
    Common::FlowData record(Chapter::Ch4);
    EXPECT_EQ(UI::ChapterSelectController::CurrentChapter({}, &record), Chapter::Ch4);
    EXPECT_EQ(UI::ChapterSelectController::CurrentChapter({Chapter::Ch2, Chapter::Ch1}, &record),
              Chapter::Ch3);
    EXPECT_EQ(UI::ChapterSelectController::CurrentChapter({Chapter::Ch10}, &record), Chapter::Max);
    EXPECT_EQ(UI::ChapterSelectController::CurrentChapter({}, nullptr), Chapter::Ch1);
}

}  // namespace
