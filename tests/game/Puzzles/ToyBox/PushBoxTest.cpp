// The push-box puzzle hosting the suitcase: counting moves, clearing the pocket, the pocket's
// click, the achievement, opening the box, the reward and the gamepad's muting.
#include <gtest/gtest.h>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Achievement/DummyAchievementUnlocker.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/GamepadInputBroadcaster.h"
#include "game/Items/ItemSceneObject.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Puzzles/PuzzlePushBox.h"
#include "game/Puzzles/PuzzleSkipAttribute.h"
#include "game/Puzzles/ToyBox/SuitcaseController.h"
#include "game/Puzzles/ToyBox/TriggerWhenNoBoxCollided.h"
#include "tests/game/Puzzles/ToyBox/MoveBoxRig.h"

using namespace PuzzleTest;
using namespace Tarn::Puzzles::ToyBox;

namespace {

// Block A covers the pocket at cell (2, 2); block B at (0, 0) has room to go back and forth.
class PushBoxTest : public MoveBoxRig {
protected:
    // Order matters here: the gamepad, the game, its boxes, the trigger area, the reward and the
    // achievement are in place before Init and Visit, since the visit starts the game with them. A
    // test therefore begins inside a running game with a move count of 0.
    void SetUp() override {
        BuildCanvas({{"Suitcase"}});
        input->m_gamepadHandler = input->gameObject()->AddComponent<Tarn::Inputs::GamepadHandler>();
        input->gamepadHandler()->Init(&input->inputActions());
        host = MakePuzzle<PuzzlePushBox>("Suitcase");
        // Made before the board, so among the host's children the pocket comes before the grid and
        // its boxes. Its 80 pixels lie centred in cell (2, 2), 10 in from each edge.
        pocket = UiTest::MakeButton("Pocket", host->transform(), {310, 310, 80, 80}, &clicks);
        BuildBoard(host->transform());
        game = grid->gameObject()->AddComponent<SuitcaseController>();
        // Short steps keep the many moves of these tests to a few frames each.
        game->DpadMoveDuration = 0.05f;
        game->m_achievementName = "ACH_Suitcase";
        game->Pocket = pocket;
        Engine::GameObject* area = UiTest::MakeRect("Area", host->transform(), {310, 310, 80, 80});
        auto* zone = area->AddComponent<Engine::BoxCollider2D>();
        zone->SetSize({80, 80});
        // Half the size, which puts the collider over the rect as with the rig's walls. The
        // 10-pixel margin keeps a box on a neighbouring cell from overlapping the area.
        zone->SetOffset({40, 40});
        zone->SetIsTrigger(true);
        auto* still = area->AddComponent<Engine::Rigidbody2D>();
        still->SetGravityScale(0);
        still->SetConstraints(Engine::RigidbodyConstraints2D::FreezeAll);
        game->EndGameTrigger = area->AddComponent<TriggerWhenNoBoxCollided>();
        a = MakeBox("A", {2, 2});
        b = MakeBox("B", {0, 0});
        game->m_boxs = {Engine::Ref<MovableBox>(a), Engine::Ref<MovableBox>(b)};

        listener = host->gameObject()->AddComponent<Tarn::Puzzles::ItemPickupListener>();
        item = Engine::GameObject::Create("Reward", host->transform())
                   ->AddComponent<Tarn::Items::ItemSceneObject>();
        listener->m_itemsNeedPickup = {item};
        host->m_pushBoxController = game;
        host->m_itemsPickupListener = listener;
        host->UnlockSound = "SFX/Box/Unlock";

        auto setting = std::make_shared<Mox::Achievement::AchievementSetting>();
        Mox::Achievement::AchievementInfo row;
        row.Key = "ACH_Suitcase";
        setting->Infos = {row};
        Mox::Achievement::AchievementManager::I()->Init(
            setting, std::make_shared<Mox::Achievement::DummyAchievementUnlocker>(setting.get()));
        manager->CurrentPuzzle(Key("Suitcase"));
        host->Init();
        Visit(host);
    }
    // Calls the box directly, without the game's selector. The two frames after the step let the
    // trigger area notice a box that has left.
    void Step(MovableBox* box, Engine::Vector2 vec) {
        RunUntil(box->OnDPad(vec, nullptr));
        UiTest::Frames(2);
    }
    // B goes right and left `n` times in all, then A leaves the pocket.
    void Play(int bMoves) {
        // Even turns go right and odd ones left, so an even count brings B home to (0, 0). With
        // A's step the total is bMoves + 1 moves.
        for (int i = 0; i < bMoves; ++i) Step(b, {i % 2 == 0 ? 1.0f : -1.0f, 0});
        Step(a, {0, 1});
    }
    bool Earned() const {
        return Mox::Achievement::AchievementManager::I()->Find("ACH_Suitcase")->IsCompleted;
    }
    bool Muted() const {
        // A missing broadcaster is recorded as a failure, and the test below then returns false
        // instead of reading through null.
        Tarn::Inputs::GamepadInputBroadcaster* broadcaster = input->gamepadHandler()->inputBroadcaster();
        EXPECT_NE(nullptr, broadcaster);
        return broadcaster && broadcaster->DisableBroadcast;
    }

    PuzzlePushBox* host = nullptr;
    SuitcaseController* game = nullptr;
    Engine::Button* pocket = nullptr;
    MovableBox* a = nullptr;
    MovableBox* b = nullptr;
    Tarn::Puzzles::ItemPickupListener* listener = nullptr;
    Tarn::Items::ItemSceneObject* item = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(PushBoxTest, TwentyMovesClearThePocketOpenTheBoxAndEarnTheAchievement) {
    EXPECT_TRUE(log.Contains("Init suitcase"));
    EXPECT_FALSE(pocket->GetComponent<Engine::Image>()->raycastTarget()) << "not clickable yet";
    Slide(Centre({0, 0}), {Centre({0, 0}) + Engine::Vector2(20, 0), Centre({0, 0})});  // released in place
    EXPECT_EQ(1, game->moveStep()) << "a drag released in place is a move";
    // 1 move by the drag, 18 by B and 1 by A make 20, the highest count that still earns the
    // achievement. A's step also empties the area, which ends the game.
    Play(18);
    EXPECT_EQ(20, game->moveStep());
    EXPECT_TRUE(a->locked() && b->locked());
    EXPECT_EQ(nullptr, game->m_dpadSelector);
    EXPECT_FALSE(game->EndGameTrigger->gameObject()->activeSelf());
    EXPECT_FALSE(host->CanBack()) << "perform mode";
    EXPECT_FALSE(host->ShowBackBtn());
    // Clearing the pocket makes it clickable but opens nothing yet: the unlock sound and the
    // achievement wait for the click.
    EXPECT_TRUE(pocket->GetComponent<Engine::Image>()->raycastTarget());
    EXPECT_EQ(0, CountSound("SFX/Box/Unlock"));

    UiTest::TapAt(Centre({2, 2}));
    EXPECT_EQ((std::vector<std::string>{"Pocket"}), clicks);
    EXPECT_TRUE(Earned());
    EXPECT_EQ(1, CountSound("SFX/Box/Unlock")) << "the box opens";
    UiTest::TapAt(Centre({2, 2}));
    EXPECT_EQ(1, CountSound("SFX/Box/Unlock")) << "a second click does nothing";

    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/Suitcase"));
    // Opening the box does not end the puzzle. That takes the pickup of the reward, the single
    // item on the listener's list, and then some frames for the end to run.
    item->OnPickupToStorage.Invoke();
    Engine::World::Get().RunFor(1);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Suitcase"));
}

TEST_F(PushBoxTest, TwentyOneMovesEarnNothing) {
    // 20 by B and 1 by A make 21, one too many. The box still opens on the click, as the count
    // decides about the achievement alone.
    Play(20);
    EXPECT_EQ(21, game->moveStep());
    UiTest::TapAt(Centre({2, 2}));
    EXPECT_FALSE(Earned());
    EXPECT_EQ(1, CountSound("SFX/Box/Unlock"));
}

TEST_F(PushBoxTest, ADragMutesTheGamepadAndEveryWayOutUnmutesIt) {
    auto press = [] {
        Engine::Input::BeginTouch(0, Centre({0, 0}));
        UiTest::Frames(1);
        // 30 pixels are enough to start a drag but less than half a cell, so B stays on (0, 0) and
        // the next press at the same point finds it again.
        Engine::Input::MoveTouch(0, Centre({0, 0}) + Engine::Vector2(30, 0));
        UiTest::Frames(2);
    };
    auto release = [] {
        Engine::Input::EndTouch(0, Centre({0, 0}));
        UiTest::Frames(2);
    };
    press();
    EXPECT_TRUE(Muted()) << "dragging";
    release();
    EXPECT_FALSE(Muted()) << "the drag ended";

    press();
    // The finger is still down here, so no drag end has come from the touch: leaving has to unmute
    // by itself. The release afterwards frees touch 0 for the next press.
    host->OnPend();
    EXPECT_FALSE(Muted()) << "left by pend mid-drag";
    release();

    press();
    // Checked before another frame runs: the unmuting must happen at the start of going back, not
    // when the pending state is reached.
    host->OnBackStart().Forget();
    EXPECT_FALSE(Muted()) << "left by back mid-drag";
    Engine::World::Get().RunFor(1);
    EXPECT_TRUE(Saw("Puzzle Pending Puzzle/T/Suitcase"));
    release();

    // Going back has left the puzzle, so it is entered again to have a running game for the last
    // way out.
    Visit(host);
    EXPECT_EQ(0, game->moveStep()) << "a new visit counts afresh";
    press();
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(Muted()) << "left by exit mid-drag";
    Engine::Input::EndTouch(0, Centre({0, 0}));
    UiTest::Frames(2);
}

TEST_F(PushBoxTest, EnteringAgainLeavesOneSetOfCallbacksAndCountsEachMoveOnce) {
    Step(b, {1, 0});
    host->OnBackStart().Forget();
    Engine::World::Get().RunFor(1);
    Visit(host);
    // Entered a second time without leaving in between. Each event must still hold one callback,
    // or a single step would be counted twice.
    Visit(host);
    EXPECT_EQ(1u, game->OnGameOver.Count());
    EXPECT_EQ(1u, game->OnPerformMode.Count());
    EXPECT_EQ(1u, game->OnBoxDragging.Count());
    EXPECT_EQ(1u, game->OnBoxDragEnd.Count());
    EXPECT_EQ(1u, listener->OnItemAllPicked.Count());
    // B returns from (1, 0), where the first visit left it. The count is 1 because the visit reset
    // it while the boxes kept their cells.
    Step(b, {-1, 0});
    EXPECT_EQ(1, game->moveStep());
    EXPECT_EQ((Vector2Int{0, 0}), b->Data.Point) << "the arrangement was kept";
}

TEST_F(PushBoxTest, ASolvedBoxEnteredAgainStartsNoGameAndOpensOnSkip) {
    const auto skips = Tarn::Puzzles::FindSkipOperations(*host);
    ASSERT_EQ(1u, skips.size());
    EXPECT_EQ("OpenBox", skips[0].name);

    host->gameObject()->SetActive(false);
    manager->PassPuzzle(Key("Suitcase"));
    // The visit in SetUp has already logged the start and built a selector. Both are cleared, so
    // that finding either one afterwards would mean the solved puzzle had started a game.
    log.Clear();
    game->m_dpadSelector.reset();
    Visit(host);
    EXPECT_FALSE(log.Contains("Init suitcase"));
    EXPECT_EQ(nullptr, game->m_dpadSelector);
}

}  // namespace
