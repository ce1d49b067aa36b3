// Conditional cursor and click-sound lists, read from settings rows as lists of typed entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/reflection/JsonUtility.h"
#include "game/Common/Conditions/ConditionalCusror.h"
#include "game/Common/Conditions/ConditionalSound.h"
#include "game/Common/Conditions/CursorConditionDefault.h"
#include "game/Common/Conditions/SoundConditionItem.h"
#include "game/Flags/FlagManager.h"
#include "game/GameFlow/GameFlowBase.h"
#include "game/GameFlow/Main.h"
#include "game/NPs/NPManager.h"
#include "game/Puzzles/PuzzleManager.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

namespace {

using Tarn::Common::ConditionalCusror;
using Tarn::Common::ConditionalSound;
using Tarn::Common::ConditionType;
using Tarn::UI::CursorTarget;

constexpr const char* kLock = "Puzzle/Ch1/Lock";
constexpr const char* kAnswer = "Flag/Ch1/AnswerA";

// The demo pack's tables (its puzzles and flags), every puzzle unsolved and every flag false.
class ConditionalTest : public TarnTest::FreshWorld {
protected:
    ConditionalTest() {
        FlowTest::LoadDemo();
        Tarn::Puzzles::PuzzleManager::I()->Init(true);
    }
    template <class T>
    static T Read(const std::string& json) {
        return Engine::JsonUtility::FromJson<T>(json);
    }
    Engine::LogCapture log;
};

TEST_F(ConditionalTest, ByProgressTheLastPassingEntryWinsOverTheDefault) {
    const auto cursor = Read<ConditionalCusror>(R"({"Conditions": [
        {"$type": "CursorConditionDefault", "CursorTarget": "NPO_Eye"},
        {"$type": "CursorConditionPuzzle", "PuzzleKey": "Puzzle/Ch1/Lock", "CursorTarget": "NPO_Grab"},
        {"$type": "CursorConditionFlag", "FlagKey": "Flag/Ch1/AnswerA", "CursorTarget": "NPO_Check"}]})");
    ASSERT_EQ(3u, cursor.Conditions.size());
    EXPECT_EQ(ConditionType::PuzzleKey, cursor.Conditions[1]->Type);
    struct Case {
        const char* name;
        bool solved, flag;
        CursorTarget expected;
    } cases[] = {{"neither", false, false, CursorTarget::NPO_Eye},
                 {"puzzle solved", true, false, CursorTarget::NPO_Grab},
                 {"flag set", false, true, CursorTarget::NPO_Check},
                 {"both", true, true, CursorTarget::NPO_Check}};
    for (const Case& c : cases) {
        Tarn::Puzzles::PuzzleManager::I()->Init(true);
        if (c.solved) Tarn::Puzzles::PuzzleManager::I()->PassPuzzle(kLock);
        Tarn::Flag::FlagManager::I()->SetState(kAnswer, c.flag);
        EXPECT_EQ(c.expected, cursor.GetCursorTarget()) << c.name;
    }
    EXPECT_EQ(0u, log.Count(Engine::LogType::Warning));
}

TEST_F(ConditionalTest, WithoutADefaultTheTypedLookupWarnsAndTheUntypedGivesTheLastPassingEntry) {
    const auto sound = Read<ConditionalSound>(R"({"Conditions": [
        {"$type": "SoundConditionFlag", "FlagKey": "Flag/Ch1/AnswerA", "SoundKey": "SFX/Flag"},
        {"$type": "SoundConditionPuzzle", "PuzzleKey": "Puzzle/Ch1/Lock", "SoundKey": "SFX/Lock"}]})");
    EXPECT_EQ("", sound.GetClickSound()) << "nothing passes";
    Tarn::Flag::FlagManager::I()->SetState(kAnswer, true);
    EXPECT_EQ("SFX/Flag", sound.GetClickSound());
    Tarn::Puzzles::PuzzleManager::I()->PassPuzzle(kLock);
    EXPECT_EQ("SFX/Lock", sound.GetClickSound());

    EXPECT_EQ("", sound.GetClickSound(ConditionType::FlagKey, ""));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Can't find default conditions"));
    EXPECT_EQ("", ConditionalSound().GetClickSound(ConditionType::Default, ""));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Conditions not setup"));
    EXPECT_EQ(CursorTarget::Unknown, ConditionalCusror().GetCursorTarget());
}

// Only the first item entry is tested, so a list gives one item sound at most; by progress alone
// an item entry never passes.
TEST_F(ConditionalTest, OnlyTheFirstEntryOfATypeIsTested) {
    const auto sound = Read<ConditionalSound>(R"({"Conditions": [
        {"$type": "SoundConditionDefault", "SoundKey": "SFX/Tap"},
        {"$type": "SoundConditionItem", "ItemKey": "Item/A", "SoundKey": "SFX/A"},
        {"$type": "SoundConditionItem", "ItemKey": "Item/B", "SoundKey": "SFX/B"}]})");
    EXPECT_EQ("SFX/A", sound.GetClickSound(ConditionType::ItemKey, "Item/A"));
    EXPECT_EQ("", sound.GetClickSound(ConditionType::ItemKey, "Item/B"));
    EXPECT_EQ("SFX/Tap", sound.GetClickSound(ConditionType::Default, "anything"));
    EXPECT_EQ("SFX/Tap", sound.GetClickSound());
    // A sound list is read by its sound payload: a cursor entry in it gives no sound.
    ConditionalSound mixed;
    mixed.Conditions.push_back(std::make_shared<Tarn::Common::CursorConditionDefault>());
    EXPECT_EQ("", mixed.GetClickSound());
}

// The lists write their entries back with their kinds.
TEST_F(ConditionalTest, EntriesKeepTheirKindsThroughWriteAndRead) {
    const auto sound = Read<ConditionalSound>(
        R"({"Conditions": [{"$type": "SoundConditionItem", "ItemKey": "Item/A", "SoundKey": "SFX/A"}]})");
    const std::string json = Engine::JsonUtility::ToJson(sound);
    EXPECT_EQ(R"({"Conditions":[{"$type":"SoundConditionItem","ItemKey":"Item/A","SoundKey":"SFX/A"}]})",
              json);
    const auto again = Read<ConditionalSound>(json);
    ASSERT_EQ(1u, again.Conditions.size());
    EXPECT_NE(nullptr, dynamic_cast<const Tarn::Common::SoundConditionItem*>(again.Conditions[0].get()));

    // An entry of a kind the game does not know is a content fault: warned about, the list left empty.
    const auto unknown = Read<ConditionalSound>(R"({"Conditions": [{"$type": "SoundConditionWeather"}]})");
    EXPECT_TRUE(unknown.Conditions.empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "unknown type 'SoundConditionWeather'"));
}

// A flow entry passes once the first open node is past its id, and no longer when the flow is
// set back below it; with no open node at all it does not pass.
TEST_F(ConditionalTest, AFlowEntryFollowsTheFirstOpenNode) {
    TarnTest::TempFolder data;
    Engine::FileSystem::SetPersistentDataPath(data.Path());  // Main's start-up opens the save store
    Tarn::GameFlow::GameFlowBase* flow = Tarn::Main::I()->Gameflow();
    ASSERT_NE(nullptr, flow);
    const auto sound = Read<ConditionalSound>(R"({"Conditions": [
        {"$type": "SoundConditionDefault", "SoundKey": "SFX/Tap"},
        {"$type": "SoundConditionGameFlow", "GameFlowId": 10105, "SoundKey": "SFX/Later"}]})");
    struct Case {
        const char* name;
        std::vector<int32_t> open;
        const char* expected;
    } cases[] = {{"no open node", {}, "SFX/Tap"},
                 {"at the entry's node", {10105}, "SFX/Tap"},
                 {"past it", {10106, 10101}, "SFX/Later"},
                 {"only a later node past it", {10101, 10106}, "SFX/Tap"},
                 {"set back below it", {10104}, "SFX/Tap"}};
    for (const Case& c : cases) {
        flow->CurrentFlows.clear();
        for (int32_t id : c.open)
            flow->CurrentFlows.push_back(std::make_shared<Tarn::GameFlow::GameFlowId>(id));
        EXPECT_EQ(c.expected, sound.GetClickSound()) << c.name;
        // Asked by type, the flow entry gives its sound only while it passes.
        const std::string typed = std::string(c.expected) == "SFX/Later" ? "SFX/Later" : "";
        EXPECT_EQ(typed, sound.GetClickSound(ConditionType::FlowId, "")) << c.name;
    }
}

// The demo's points carry their click sounds as typed entries.
TEST_F(ConditionalTest, TheDemoPointsReadTheirClickSounds) {
    Tarn::NPManager::I()->Init(nullptr);
    Tarn::NPManager::I()->SetChapter(Tarn::Common::Chapter::Ch1);
    EXPECT_EQ("SFX/Ch1/DrawerTap", Tarn::NPManager::I()->GetNPInfo("NPO/Ch1/Drawer").Sound.GetClickSound());
    EXPECT_EQ("SFX/Ch1/WindowTap", Tarn::NPManager::I()->GetNPInfo("NPO/Ch1/Window").Sound.GetClickSound());
}

}  // namespace
