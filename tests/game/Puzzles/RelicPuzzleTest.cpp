// The relic puzzle: relics dragged onto the places of their kind, then the diary.
#include <gtest/gtest.h>

#include "audio/VixAudioManager.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Puzzles/Book/DiaryHandler.h"
#include "game/Puzzles/Click/PuzzleRelicHandler.h"
#include "game/Puzzles/Click/RelicObject.h"
#include "game/Puzzles/Click/RelicSlot.h"
#include "tests/game/Puzzles/Book/CoverBookKit.h"
#include "tests/game/Puzzles/DragPuzzleRig.h"

using namespace PuzzleTest;

namespace {

// Relics of 80 x 80 at x 50, 200 and 350 (y 50); their places of 100 x 100 at y 300, x 50, 250
// and 450, in the same order of kinds.
class RelicPuzzleTest : public DragPuzzleRig {
protected:
    // Wires the relics, places, diary and collider by hand before Init and Visit run, so both find
    // the full set. CurrentPuzzle is set ahead of them with the key the puzzle was made under. A
    // field filled later would be missing when Init runs.
    void SetUp() override {
        BuildCanvas({{"Relic"}});
        p = MakePuzzle<PuzzleRelicHandler>("Relic");
        const RelicTarget kinds[] = {RelicTarget::Hat, RelicTarget::SteelCup, RelicTarget::Necklace};
        for (int i = 0; i < 3; ++i) {
            const std::string name = Engine::EnumToString(kinds[i]);
            Engine::GameObject* root = UiTest::MakeRect(name, p->transform(), {50.0f + 150 * i, 50, 80, 80});
            auto* relic = root->AddComponent<RelicObject>();
            relic->Target = kinds[i];
            relic->m_before =
                UiTest::MakeImage(name + "Before", root->transform(), {0, 0, 80, 80})->gameObject();
            relic->m_fx = Engine::GameObject::Create(name + "Fx", root->transform());
            // The finished look hangs under the puzzle, not under the relic, because the relic's
            // own object is switched off once it is set and a child would vanish with it.
            relic->m_after = Engine::GameObject::Create(name + "After", p->transform());
            relic->m_putDownSound = "SFX/PutDown";
            p->m_relics.emplace_back(relic);
            auto* place = UiTest::MakeImage(name + "Place", p->transform(), {50.0f + 200 * i, 300, 100, 100})
                              ->gameObject()
                              ->AddComponent<RelicSlot>();
            place->Target = kinds[i];
            places.push_back(place);
        }
        p->m_diary = Engine::GameObject::Create("Diary", p->transform())->AddComponent<DiaryHandler>();
        p->m_diary->m_book = BookKit::MakeCoverBook(p->m_diary->transform(), 4);
        p->m_diaryCollider = Engine::GameObject::Create("DiaryCollider", p->transform());
        manager->CurrentPuzzle(Key("Relic"));
        p->Init();
        Visit(p);
    }
    RelicObject* Relic(int i) const { return p->m_relics[static_cast<size_t>(i)].get(); }
    static Engine::Vector2 RelicCentre(int i) { return {90.0f + 150 * i, 90}; }
    static Engine::Vector2 PlaceCentre(int i) { return {100.0f + 200 * i, 350}; }
    // The drag goes by way of (300, 200), which lies below the relics, ending at y 130, and above
    // the places, starting at y 300, so the pointer is over neither just before the drop.
    void Place(int relic, int place) { Drag(RelicCentre(relic), {{300, 200}, PlaceCentre(place)}); }
    static bool BookFlag() {
        return Datatable::DatatableManager::I()->GetValue("Gamepad_Puzzle_Relic_OpenBook")->BoolValue;
    }
    // Back must answer within the call, with no frames run in between. An absent value reads as
    // true, which makes the EXPECT_FALSE callers fail instead of taking silence for a refusal.
    static bool Answer(Engine::Task<bool> t) {
        EXPECT_TRUE(t.IsCompleted());
        return t.GetState()->value.value_or(true);
    }
    DiaryHandler* diary() const { return p->m_diary.get(); }

    PuzzleRelicHandler* p = nullptr;
    std::vector<RelicSlot*> places;
};

TEST_F(RelicPuzzleTest, ARelicGoesOnlyOnThePlaceOfItsKind) {
    RelicObject* hat = Relic(0);
    const Engine::Vector3 start = hat->transform()->position();
    std::vector<std::string> sounds;
    // The listener writes into a local vector by reference, so it is removed before the vector
    // goes out of scope. The correct placement at the end comes after that and is not counted.
    Vix::VixAudioManager::SetListener([&](const Vix::AudioInstruction& i) { sounds.push_back(i.Key); });
    Place(0, 1);  // the steel cup's place
    EXPECT_EQ(hat->transform()->position(), start) << "back where it was pressed";
    EXPECT_TRUE(hat->m_fx->activeSelf());
    EXPECT_FALSE(hat->IsSetUp());
    EXPECT_TRUE(places[1]->gameObject()->activeSelf());

    UiTest::TapAt(RelicCentre(0));  // pressed and released without a drag
    EXPECT_EQ(hat->transform()->position(), start);
    // One sound comes from the drop on the wrong place and one from the plain tap: a release
    // counts as putting the relic down even when it never moved.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SFX/PutDown"), 2);
    Vix::VixAudioManager::SetListener(nullptr);

    Place(0, 0);
    EXPECT_TRUE(hat->IsSetUp());
    EXPECT_FALSE(hat->gameObject()->activeSelf());
    EXPECT_TRUE(hat->m_after->activeSelf());
    EXPECT_FALSE(places[0]->gameObject()->activeSelf()) << "the place hides under its relic";
}

TEST_F(RelicPuzzleTest, TheDiaryNeedsEveryRelicAndBackClosesItBeforeTheNextBackCompletes) {
    EXPECT_FALSE(diary()->IsShow());
    Place(0, 0);
    Place(1, 1);
    EXPECT_FALSE(p->m_diaryCollider->activeSelf());
    p->TriggerToOpenDiary();
    EXPECT_FALSE(diary()->IsShow()) << "two of three";
    Place(2, 2);
    EXPECT_TRUE(p->m_diaryCollider->activeSelf());

    p->TriggerToOpenDiary();
    EXPECT_TRUE(diary()->IsShow());
    EXPECT_TRUE(BookFlag());
    EXPECT_EQ(p->enterType(), PuzzleEnterType::CloseButton);
    p->OnRightButtonPress();  // opens the cover
    Engine::World::Get().RunFor(0.5f);
    EXPECT_EQ(diary()->m_book->CurrentState(), Tarn::Controllers::BookState::Content);
    // The press above only opened the cover. Two more go forward and the left press goes one back,
    // so the pages run 1, 2, 3, 2.
    p->OnRightButtonPress();
    Engine::World::Get().RunFor(0.5f);
    p->OnRightButtonPress();
    Engine::World::Get().RunFor(0.5f);
    p->OnLeftButtonPress();
    Engine::World::Get().RunFor(0.5f);
    EXPECT_EQ(diary()->CurrentPageNumber(), 2);

    diary()->TriggerClose();  // its own close control, owned by the puzzle
    EXPECT_FALSE(diary()->IsShow());
    EXPECT_FALSE(BookFlag());
    p->TriggerToOpenDiary();

    EXPECT_FALSE(Answer(p->ReqeustToBack())) << "back closes the diary";
    EXPECT_FALSE(diary()->IsShow());
    EXPECT_FALSE(BookFlag());
    EXPECT_EQ(p->enterType(), PuzzleEnterType::BackButton);
    p->OnRightButtonPress();
    Engine::World::Get().RunFor(0.5f);
    EXPECT_EQ(diary()->CurrentPageNumber(), 2) << "no pages turn while closed";
    // A whole second passes, as long as the wait after the second back, so a completion set off
    // late by the first back would show up here.
    Engine::World::Get().RunFor(1);
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/Relic"));

    EXPECT_FALSE(Answer(p->ReqeustToBack())) << "the next back completes instead of leaving";
    Engine::World::Get().RunFor(1);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Relic"));
}

TEST_F(RelicPuzzleTest, BackBeforeTheDiaryWasOpenedLeavesThePuzzle) {
    // With the relics set but the diary never opened, back answers true and the puzzle is left.
    // Having opened the diary, not having placed the relics, is what turns back into completion.
    for (int i = 0; i < 3; ++i) Place(i, i);
    EXPECT_TRUE(Answer(p->ReqeustToBack()));
}

}  // namespace
