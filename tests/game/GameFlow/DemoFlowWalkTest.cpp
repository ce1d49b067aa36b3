#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/VixAudioManager.h"
#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "game/Common/Datas/FlowData.h"
#include "game/Items/ItemRepository.h"
#include "game/Items/RemoveItemEvent.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

using namespace FlowTest;

TEST(DemoFlowWalkTest, TheDemoIsWalkedFromANewRecordThroughBothChaptersToGameOver) {
    Engine::LogCapture log;
    Branchs::BranchInfo* branch = LoadDemo();
    ASSERT_NE(branch, nullptr);
    std::vector<std::string> audio, records;
    Vix::VixAudioManager::SetListener([&](const Vix::AudioInstruction& i) {
        audio.push_back(i.Operation + " " + i.Key);
        if (i.Record) records.push_back(i.Operation + " " + i.Key);
    });

    GameFlowBase flow(Branchs::Branch::Production, branch->GameFlow);
    RecordingDispatcher game(flow);
    bool heldAfterDrawer = false, lampKeyAtChapterEnd = false;
    flow.SaveDataEvent.Add(GameFlowBase::SaveDataHandler::Make(&heldAfterDrawer, [&](const auto& data, bool) {
        if (data->RecordId->Id == 10201 && data->PassGroups.empty())
            heldAfterDrawer = Items::ItemRepository::I()->HasItem("Item/Ch1/Key");
        if (data->RecordId->Id == 20101 && data->PassGroups.empty())
            lampKeyAtChapterEnd = Items::ItemRepository::I()->HasItem("Item/Ch1/LampKey");
    }));
    auto record = std::make_shared<Common::FlowData>();
    flow.Init(record);
    flow.NextFlow(0);
    game.Play();
    Vix::VixAudioManager::SetListener({});

    EXPECT_EQ(game.gameOvers, 1);
    EXPECT_EQ(game.started, (std::vector<std::string>{
                                "Cinema Start Cinema/Ch1/Open",
                                "Talk Start Talk/Ch1/Intro",
                                "NP_Click Start NPO/Ch1/Drawer",
                                "Panorama_Enter_NormalFade Start Panorama/Ch1/Study",
                                "Puzzle Start Puzzle/Ch1/Lock",
                                "Transfer Start Transfer/Ch1/PhotoIcons",
                                "Puzzle Start Puzzle/Ch1/CameraTutorial",
                                "Puzzle Start Puzzle/Ch1/WindowPhoto",
                                "Transfer Start Transfer/Ch1/Ending",
                                "Transfer Start Transfer/Ch2/Arrival",
                                "Talk Start Talk/Ch2/Keeper",
                                "Puzzle Start Puzzle/Keeper/Coat",
                                "Puzzle Start Puzzle/Keepsakes/Necklace",
                                "Panorama_Enter_NormalFade Start Panorama/Ch2/Stair",
                                "Puzzle Start Puzzle/Keeper/Map",
                                "Puzzle Start Puzzle/Keepsakes/Clock",
                                "Panorama_Enter_NormalFade Start Panorama/Ch2/Lamp",
                                "Puzzle Start Puzzle/Ch2/LampCase",
                                "Puzzle Start Puzzle/Ch2/LampPhoto",
                                "Transfer Start Transfer/Ch2/Ending",
                            }));
    // Chapter 1's last step leads into chapter 2, saved there before the change.
    EXPECT_EQ(game.chapters, (std::vector<std::pair<Common::Chapter, Common::Chapter>>{
                                 {Common::Chapter::Ch1, Common::Chapter::Ch2}}));
    // One save per completion, as it left the record: a passed node with its own IsRecord, a
    // step change with the node that led to it.
    EXPECT_EQ(game.saves, (std::vector<std::pair<int32_t, bool>>{
                              {10201, true},  // drawer node and step 2
                              {10301, true},  // lock node and step 3
                              {10401, true},  // photo node and step 4
                              {20101, true},  // chapter 1's ending and chapter 2's first step
                              {20201, true},  // arrival node and step 2
                              {20201, true},  // coat node
                              {20301, true},  // necklace node and step 3
                              {20301, true},  // map node
                              {20401, true},  // clock node and step 4
                              {20501, true},  // lamp case node and step 5
                              {20601, true},  // lamp photo node and step 6
                              {20601, true},  // ending node
                          }));
    EXPECT_EQ(game.steps,
              (std::vector<int32_t>{10201, 10301, 10401, 20101, 20201, 20301, 20401, 20501, 20601}));
    EXPECT_TRUE(heldAfterDrawer);
    EXPECT_TRUE(lampKeyAtChapterEnd) << "chapter 1's ending gives the lamp key";
    EXPECT_FALSE(Items::ItemRepository::I()->HasItem("Item/Ch1/LampKey")) << "the lamp's case uses it";
    EXPECT_FALSE(Items::ItemRepository::I()->HasItem("Item/Ch1/Key")) << "the lock puzzle uses the key";
    EXPECT_TRUE(Flag::FlagManager::I()->IsTrue("Flag/Ch1/DrawerOpened"));
    // The record is the record node's own id from the first step change on.
    EXPECT_EQ(record->RecordId, branch->GameFlow->Infos.back()->GameFlowId);
    EXPECT_TRUE(flow.IsGameOver());

    // The letter box goes on and off around the cinema; the hint talk was relocked, never played.
    auto has = [&](const std::string& m) {
        return std::find(game.messages.begin(), game.messages.end(), m) != game.messages.end();
    };
    EXPECT_TRUE(has("LetterBox_Cinema Start "));
    EXPECT_TRUE(has("LetterBox_Cinema End "));
    EXPECT_FALSE(has("Talk Start Talk/Ch1/Hint"));
    EXPECT_TRUE(log.Contains("移除 10202"));
    // The music and the Hall's bed on the intro's start, the sound on getting the key, the Study's
    // layer, the lock's stinger, and silence with chapter 1's ending; the lamp room's piece and bed,
    // the cross-fades to the stair and back, the case's stinger, and silence with the last ending.
    EXPECT_EQ(records,
              (std::vector<std::string>{
                  "PlayBGM Music/Ch1/Hall", "JoinAmbience ", "PlaySFX SFX/Ch1/KeyGet",
                  "VertMixBGM Music/Ch1/Study", "PlayStinger Music/Ch1/Stinger", "StopBGM ", "ClearAmbience ",
                  "PlayBGM Music/Ch2/Lamp", "JoinAmbience ", "CrossBGM Music/Ch2/Stair",
                  "CrossBGM Music/Ch2/Lamp", "PlayStinger Music/Ch1/Stinger", "StopBGM ", "ClearAmbience "}));
    for (const char* heard :
         {"MusicPlay Music/Ch1/Hall", "AmbienceJoin Ambience/Ch1/Hall : 0.6",
          "MusicVerticalMix Music/Ch1/Study", "Stinger Music/Ch1/Stinger", "MusicStop ", "AmbienceClear "})
        EXPECT_NE(std::find(audio.begin(), audio.end(), heard), audio.end()) << heard;
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});
}

// The lock's node lists the key in its Usings for the save replay; when the player's drop on the
// dial has used it up already, the node's exit takes nothing more (one removal, one use event).
TEST(DemoFlowWalkTest, TheLockNodeUsesTheKeyOnlyWhenTheDropHasNot) {
    for (bool dropped : {false, true}) {
        Engine::World::Get().Reset();
        Branchs::BranchInfo* branch = LoadDemo();
        ASSERT_NE(branch, nullptr);
        GameFlowBase flow(Branchs::Branch::Production, branch->GameFlow);
        RecordingDispatcher game(flow);
        struct Items_ {
            bool drop = false;
            int removals = 0;
            Engine::Lifetime life;
            const Engine::Lifetime& GetLifetime() const { return life; }
            void OnAction(const std::shared_ptr<ActionEvent>& m) {
                if (drop && m->Type == ActionType::Puzzle && m->State == ActionState::Start &&
                    m->Value == "Puzzle/Ch1/Lock")
                    Items::ItemRepository::I()->RemoveItem("Item/Ch1/Key");
            }
            void OnRemove(const Items::RemoveItemEvent& e) { removals += e.ItemKey == "Item/Ch1/Key"; }
        } items;
        items.drop = dropped;
        Utilities::DomainEvents::Register<&Items_::OnAction>(&items);
        Utilities::DomainEvents::Register<&Items_::OnRemove>(&items);
        flow.Init(std::make_shared<Common::FlowData>());
        flow.NextFlow(0);
        game.Play();
        Utilities::DomainEvents::Unregister<&Items_::OnAction>(&items);
        Utilities::DomainEvents::Unregister<&Items_::OnRemove>(&items);
        EXPECT_EQ(game.gameOvers, 1) << dropped;
        EXPECT_FALSE(Items::ItemRepository::I()->HasItem("Item/Ch1/Key")) << dropped;
        EXPECT_EQ(items.removals, 1) << (dropped ? "the drop" : "the node's Usings");
    }
}
