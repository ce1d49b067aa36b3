// The flow's audio records carried out on the demo's audio setting: records of one moment in
// list order when an action starts, the item moments, each kind of record's own rule (the
// playing music kept, ambience fades, loops stopped by key), content faults that are only
// logged, and the records' text forms.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/AmbienceManager.h"
#include "audio/BGMManager.h"
#include "audio/VixAudioManager.h"
#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "game/Common/Datas/FlowData.h"
#include "game/GameFlow/GameFlowManager.h"
#include "game/Items/ItemRepository.h"
#include "tests/game/GameFlow/FlowGraphBuilder.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

using namespace FlowTest;
using Type = GameFlow::GameFlowType;
using Utilities::AudioAction;

namespace {

class GameFlowAudioEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(LoadDemo(), nullptr);
        hall->Sound = "Ambience/Ch1/Hall";
        hall->Volume = 0.6f;
        rain->Sound = "SFX/Ch1/Rain";
        Vix::VixAudioManager::SetListener([this](const Vix::AudioInstruction& i) {
            (i.Record ? records : heard)
                .push_back(i.Operation + " " + i.Key + (i.Detail.empty() ? "" : " " + i.Detail));
        });
    }
    void TearDown() override { Vix::VixAudioManager::SetListener({}); }

    static std::shared_ptr<Utilities::AudioEvent> Audio(
        std::string listening, AudioAction action, std::string key = "",
        std::shared_ptr<Vix::AmbienceEnviroment> env = nullptr, float volume = 1, float fade = 1) {
        auto audio = std::make_shared<Utilities::AudioEvent>();
        audio->ListeningEvent = std::move(listening);
        audio->Action = action;
        audio->Key = std::move(key);
        audio->Ambient = std::move(env);
        audio->CrossParam = {volume, fade};
        return audio;
    }
    static void Run(Utilities::AudioEvent& e) { e.Execute(); }
    bool Heard(const std::string& line) const {
        return std::find(heard.begin(), heard.end(), line) != heard.end();
    }

    std::shared_ptr<Vix::AmbienceEnviroment> hall = std::make_shared<Vix::AmbienceEnviroment>();
    std::shared_ptr<Vix::AmbienceEnviroment> rain = std::make_shared<Vix::AmbienceEnviroment>();
    std::vector<std::string> records, heard;
    Engine::LogCapture log;
};

TEST_F(GameFlowAudioEventTest, TwoStartRecordsRunInListOrderWhenTheActionStarts) {
    auto graph = Graph({{10101, {{Type::Talk, "T", true}}}, {10201, {{Type::NP_Click, "N"}}}});
    graph->Infos[0]->Actions[0]->Audios = {
        Audio("Start", AudioAction::PlayBGM, "Music/Ch1/Hall", nullptr, 0.8f, 1),
        Audio("Start", AudioAction::JoinAmbience, "", hall, 1, 2), Audio("End", AudioAction::StopBGM)};
    GameFlowBase flow(Branchs::Branch::Production, graph);
    flow.Init(std::make_shared<Common::FlowData>());
    flow.NextFlow(0);
    Engine::World::Get().RunFor(0.1f);
    EXPECT_EQ(records,
              (std::vector<std::string>{"PlayBGM Music/Ch1/Hall volume 0.8, fade 1",
                                        "JoinAmbience  volume 1, fade 2, ambient Ambience/Ch1/Hall : 0.6"}));
    EXPECT_EQ(Vix::BGMManager::I()->PlayingKey(), "Music/Ch1/Hall");
    EXPECT_TRUE(Vix::AmbienceManager::I()->IsActive("Ambience/Ch1/Hall : 0.6"));
    EXPECT_TRUE(Heard("PlayLoop Ambience/Ch1/Hall fade 2 volume 0.6"));
}

TEST_F(GameFlowAudioEventTest, GainingAndUsingAnItemFireTheirRecords) {
    auto graph = Graph({{10101, {{Type::NP_Click, "N"}}}});
    graph->Infos[0]->Actions[0]->Audios = {
        Audio("Get_Item/Ch1/Key", AudioAction::PlaySFX, "SFX/Ch1/KeyGet"),
        Audio("Use_Item/Ch1/Key", AudioAction::PlayStinger, "Music/Ch1/Stinger"),
        Audio("Get_Item/Ch1/Other", AudioAction::PlaySFX, "SFX/UI/Switch")};
    GameFlowBase flow(Branchs::Branch::Production, graph);
    flow.Init(std::make_shared<Common::FlowData>());
    auto* items = Items::ItemRepository::I();
    ASSERT_TRUE(items->AddItem("Item/Ch1/Key", false, {}, {}));
    items->RemoveItem("Item/Ch1/Key");
    EXPECT_EQ(records, (std::vector<std::string>{"PlaySFX SFX/Ch1/KeyGet volume 1, fade 1",
                                                 "PlayStinger Music/Ch1/Stinger volume 1, fade 1"}));
    EXPECT_TRUE(Heard("Stinger Music/Ch1/Stinger"));
}

TEST_F(GameFlowAudioEventTest, ThePlayingMusicIsNotStartedAgainUntilItStops) {
    auto play = Audio("Start", AudioAction::PlayBGM, "Music/Ch1/Hall");
    Run(*play);
    Run(*play);
    Run(*Audio("Start", AudioAction::StopBGM, "", nullptr, 1, 3));
    Run(*play);
    size_t plays = 0;
    for (const std::string& line : heard) plays += line.starts_with("MusicPlay Music/Ch1/Hall");
    EXPECT_EQ(plays, 2u);
    EXPECT_TRUE(Heard("MusicStop  fade 3"));
    // A layer switch acts whatever the key remembered.
    Run(*Audio("Start", AudioAction::VertMixBGM, "Music/Ch1/Study", nullptr, 1, 2));
    Run(*Audio("Start", AudioAction::VertMixBGM, "Music/Ch1/Study", nullptr, 1, 2));
    plays = 0;
    for (const std::string& line : heard) plays += line.starts_with("MusicVerticalMix Music/Ch1/Study");
    EXPECT_EQ(plays, 2u);
}

TEST_F(GameFlowAudioEventTest, AmbienceClearsOverASecondAndChangesWithTheRecordsFade) {
    Run(*Audio("Start", AudioAction::JoinAmbience, "", hall));
    Run(*Audio("Start", AudioAction::JoinAmbience, "", hall));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Join enviroment 'Ambience/Ch1/Hall' is duplicated"));
    Run(*Audio("Start", AudioAction::JoinAmbience, "", rain));
    heard.clear();
    Run(*Audio("End", AudioAction::ClearAmbience, "", nullptr, 1, 3));
    EXPECT_EQ(heard, (std::vector<std::string>{"AmbienceClear  fade 1", "StopLoop Ambience/Ch1/Hall fade 1",
                                               "StopLoop SFX/Ch1/Rain fade 1"}));
    Run(*Audio("Start", AudioAction::JoinAmbience, "", hall));
    heard.clear();
    Run(*Audio("Start", AudioAction::ChangeAmbience, "", rain, 1, 2));
    EXPECT_EQ(heard, (std::vector<std::string>{"AmbienceClear  fade 2", "StopLoop Ambience/Ch1/Hall fade 2",
                                               "AmbienceJoin SFX/Ch1/Rain : 1 fade 2",
                                               "PlayLoop SFX/Ch1/Rain fade 2 volume 1"}));
    Run(*Audio("End", AudioAction::LeaveAmbience, "", rain, 1, 0.5f));
    EXPECT_TRUE(Vix::AmbienceManager::I()->Active().empty());
}

TEST_F(GameFlowAudioEventTest, StopLoopSFXStopsEveryLoopOfTheKey) {
    auto loop = Audio("Start", AudioAction::PlayLoopSFX, "SFX/Ch1/Rain");
    Run(*loop);
    Run(*loop);
    heard.clear();
    Run(*Audio("End", AudioAction::StopLoopSFX, "SFX/Ch1/Rain"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "StopLoopSFX: SFX/Ch1/Rain has 2 tracks"));
    EXPECT_EQ(heard,
              (std::vector<std::string>{"StopLoop SFX/Ch1/Rain fade 0.5", "StopLoop SFX/Ch1/Rain fade 0.5"}));
    Engine::World::Get().RunFor(1);  // the tracks fade out and go back to the pool
    heard.clear();
    Run(*Audio("End", AudioAction::StopLoopSFX, "SFX/Ch1/Rain"));
    Run(*Audio("End", AudioAction::StopLoopSFX, "SFX/Nowhere"));
    EXPECT_EQ(heard, std::vector<std::string>{}) << "nothing left to stop, and a key without audio data";
}

TEST_F(GameFlowAudioEventTest, FaultsOfContentAreLoggedAndChangeNothing) {
    Run(*Audio("Start", AudioAction::PlayBGM, "Music/Ch1/Hall"));
    Run(*Audio("Start", AudioAction::PlayBGM, "SFX/Ch1/KeyGet"));
    Run(*Audio("Start", AudioAction::CrossBGM, "Music/Nowhere"));
    EXPECT_EQ(Vix::BGMManager::I()->PlayingKey(), "Music/Ch1/Hall");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Audio key is not a music entry: SFX/Ch1/KeyGet"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Audio key not found: Music/Nowhere"));
    records.clear();
    for (auto action : {AudioAction::Unknown, static_cast<AudioAction>(12)}) {
        log.Clear();
        Run(*Audio("Start", action, "X"));
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Trigger an unknown event"));
    }
    EXPECT_TRUE(records.empty());
    Run(*Audio("Start", AudioAction::JoinAmbience));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "JoinAmbience without an environment"));
    EXPECT_TRUE(Vix::AmbienceManager::I()->Active().empty());
}

TEST_F(GameFlowAudioEventTest, TextFormsDefaultsAndTheStoredRecords) {
    EXPECT_EQ(Audio("Start", AudioAction::VertMixBGM, "Music/Ch1/Study")->ToString(),
              "called by Start, VertMixBGM Music/Ch1/Study");
    Utilities::CrossAudioParam fresh;
    EXPECT_EQ(fresh.ToString(), "Volume: 1, FadeTime: 1");
    EXPECT_EQ(Utilities::CrossAudioParam(0.8f, 2).ToString(), "Volume: 0.8, FadeTime: 2");
    // The demo's stored records: the key's sound keeps the default fade; the Hall's bed is an
    // environment asset named by reference.
    const auto& actions = LoadDemo()->GameFlow->Infos[0]->Actions;
    auto action = [&](const std::string& value) {
        for (const auto& a : actions)
            if (a->Value == value) return a;
        ADD_FAILURE() << "no action " << value;
        return actions[0];
    };
    ASSERT_EQ(action("NPO/Ch1/Drawer")->Audios.size(), 1u);
    EXPECT_FLOAT_EQ(action("NPO/Ch1/Drawer")->Audios[0]->CrossParam.FadeTime, 1);
    const auto& talk = action("Talk/Ch1/Intro")->Audios;
    ASSERT_EQ(talk.size(), 2u);
    ASSERT_NE(talk[1]->Ambient, nullptr);
    EXPECT_EQ(talk[1]->Ambient->Key(), "Ambience/Ch1/Hall : 0.6");
}

}  // namespace
