// Photo quests: each kind's grade of a shot, the monologue it answers with, and the flow events.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Flags/FlagManager.h"
#include "game/NPs/NPOHandler.h"
#include "game/Photography/PhotoSnapQuestController.h"
#include "game/Puzzles/Photography/DecorateQuest.h"
#include "game/Puzzles/Photography/FlagCheckingSnapQuest.h"
#include "game/Puzzles/Photography/HiddenTargetQuest.h"
#include "game/Puzzles/Photography/PhotoQuestSetting.h"
#include "game/Puzzles/Photography/SceneryQuest.h"
#include "game/Puzzles/Photography/SimpleSnapQuest.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Puzzles/PuzzleSetting.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"
#include "tests/game/GameFlow/FlowTestSupport.h"
#include "tests/game/View/ViewFixture.h"

namespace {

using namespace Tarn;
using namespace Tarn::Puzzles::Photo;
using PhotographySystem::DetectResult;
using PhotographySystem::ResultType;

// Checks how photo quests grade a shot, which monologue answers it and which flow event follows.
// The main fixture swaps the demo branch's puzzles and quests for small ones of its own. Quest
// adds a quest to the branch and makes its puzzle Current, Shot builds what the camera would
// report, and the controller combines the two. PuzzleManager state decides which quests run, so
// tests pass puzzles to switch quests off or to meet a condition. Two further tests use the demo's
// own quest and quests read from a content pack.
const std::string kA = "NPO/T/A", kB = "NPO/T/B";

class PhotoQuestTest : public ViewTest::ViewFixture {
protected:
    // Runs even when an ASSERT ends a test early, so the pack does not stay mounted for the next
    // test.
    void TearDown() override { Engine::ContentPack::Unmount(); }
    void SetUp() override {
        branch = FlowTest::LoadDemo();
        ASSERT_NE(branch, nullptr);
        auto table = std::make_shared<Puzzles::PuzzleSetting>();
        Puzzles::PuzzleGroup group;
        group.Group = "T";
        for (const char* target : {"Quest", "Other", "Decor"}) {
            Puzzles::PuzzleInfo info(target);
            // Each puzzle gets keys derived from its name, such as "OS/Quest_End" and
            // "OS/Quest_Failure", so an answer shows both the puzzle and the outcome it came from.
            info.osData.Current_End = std::string("OS/") + target + "_End";
            info.osData.Current_Failure = std::string("OS/") + target + "_Failure";
            group.Infos.push_back(info);
        }
        table->AddGroup(group);
        // The table is filled and synced before it goes to the branch and before the manager is
        // made, so lookups by keys such as "Puzzle/T/Quest" find it complete.
        table->SyncData();
        branch->Puzzle = table;
        puzzles = Engine::GameObject::Create("PuzzleManager")->AddComponent<Puzzles::PuzzleManager>();
        // An empty setting replaces the demo's quests, so the running quests are only those a test
        // adds itself.
        branch->PhotoQuest = std::make_shared<PhotoQuestSetting>();
        for (const std::string& key : {kA, kB}) {
            auto* np = Engine::GameObject::Create(key)->AddComponent<NPOHandler>();
            np->SetKey(key);
            handlers.push_back(np);
        }
        // Flattens each event into "type state value", for example "Puzzle End Puzzle/T/Quest", so
        // that order and content can be compared as plain strings. The subscription is tied to the
        // first handler because the lambda uses this fixture.
        Utilities::DomainEvents::RegisterAsObservable<Common::ActionEvent>()
            .Subscribe([this](const std::shared_ptr<Common::ActionEvent>& e) {
                actions.push_back(Engine::EnumToString(e->Type) + " " + Engine::EnumToString(e->State) + " " +
                                  e->Value);
            })
            .AddTo(handlers.front());
    }

    // Tells two empty results apart. An Unknown shot without keys leaves successNPs unset, while
    // other types without keys get an empty list, and quests grade these differently. A key that
    // no handler carries is left out silently, so use only kA and kB.
    DetectResult Shot(ResultType type, std::vector<std::string> keys) const {
        DetectResult r;
        r.resultType = type;
        if (type == ResultType::Unknown && keys.empty()) return r;
        r.successNPs.emplace();
        for (const std::string& k : keys)
            for (NPOHandler* h : handlers)
                if (h->Key() == k) r.successNPs->emplace_back(h);
        return r;
    }
    // Creates a quest of the given kind, adds it to the branch and makes its puzzle Current. The
    // keys are stored only for kinds derived from SimpleSnapQuest; for others they are ignored.
    // Because it sets Current, calling it again for the same target puts a passed puzzle back.
    template <class Q>
    std::shared_ptr<Q> Quest(const std::string& target, std::vector<std::string> npKeys = {}) {
        auto q = std::make_shared<Q>();
        q->key = "Puzzle/T/" + target;
        if constexpr (std::is_base_of_v<SimpleSnapQuest, Q>)
            for (const std::string& k : npKeys) q->npKeys.push_back({k});
        branch->PhotoQuest->quests.push_back(q);
        puzzles->CurrentPuzzle(q->key);
        return q;
    }

    Branchs::BranchInfo* branch = nullptr;
    Puzzles::PuzzleManager* puzzles = nullptr;
    std::vector<NPOHandler*> handlers;
    std::vector<std::string> actions;
    PhotoSnapQuestController controller;
};

TEST_F(PhotoQuestTest, EachKindGradesShotsByItsRule) {
    auto simple = Quest<SimpleSnapQuest>("Quest", {kA, kB});
    auto flagged = Quest<FlagCheckingSnapQuest>("Other", {kA});
    flagged->flag = "Flag/T/Lamp";
    auto decorate = Quest<DecorateQuest>("Decor", {kA});
    // Both this quest and the hidden one depend on the state of "Puzzle/T/Other", which the loop
    // switches through the decorated column.
    decorate->statePuzzleKey = "Puzzle/T/Other";
    auto hidden = Quest<HiddenTargetQuest>("Decor", {kA});
    hidden->statePuzzleKey = "Puzzle/T/Other";
    auto scenery = Quest<SceneryQuest>("Quest");
    using S = QuestStatus;
    struct Case {
        const char* name;
        DetectResult shot;
        bool decorated;
        S simple, flagged, decorate, hidden, scenery;
    };
    // Simple needs both A and B, so one alone fails. While Other is not passed, decorate reports
    // the unmet condition and hidden gives Unknown, even with A in the shot. Once it is passed, a
    // shot of B alone shows the difference again: decorate does not care, hidden counts it as a
    // miss. Flagged fails in every row because its flag is unset, and scenery accepts anything but
    // the failed shot.
    const std::vector<Case> cases = {
        {"A alone", Shot(ResultType::NP_Contains, {kA}), false, S::Faile_Not_Fulfill_NP,
         S::Faile_Not_Fulfill_NP, S::Fail_Not_Fulfill_OtherCondition, S::Unknown, S::Success},
        {"A and B", Shot(ResultType::NP_Contains, {kA, kB}), false, S::Success, S::Faile_Not_Fulfill_NP,
         S::Fail_Not_Fulfill_OtherCondition, S::Unknown, S::Success},
        {"B alone, decorated", Shot(ResultType::NP_Contains, {kB}), true, S::Faile_Not_Fulfill_NP,
         S::Faile_Not_Fulfill_NP, S::DontCare, S::Faile_Not_Fulfill_NP, S::Success},
        {"A, decorated", Shot(ResultType::NP_Contains, {kA}), true, S::Faile_Not_Fulfill_NP,
         S::Faile_Not_Fulfill_NP, S::Success, S::Success, S::Success},
        {"scenery", Shot(ResultType::Scenary_Success, {}), true, S::Unknown, S::Faile_Not_Fulfill_NP,
         S::Unknown, S::Unknown, S::Success},
        {"failed", Shot(ResultType::Unknown, {}), true, S::Unknown, S::Faile_Not_Fulfill_NP, S::Unknown,
         S::Unknown, S::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is set both ways in each row, so no row depends on what the one before it left
        // behind.
        if (c.decorated)
            puzzles->PassPuzzle("Puzzle/T/Other");
        else
            puzzles->CurrentPuzzle("Puzzle/T/Other");
        EXPECT_EQ(simple->GetStatus(c.shot), c.simple);
        EXPECT_EQ(flagged->GetStatus(c.shot), c.flagged) << "flag unset";
        EXPECT_EQ(decorate->GetStatus(c.shot), c.decorate);
        EXPECT_EQ(hidden->GetStatus(c.shot), c.hidden);
        EXPECT_EQ(scenery->GetStatus(c.shot), c.scenery);
    }
    Flag::FlagManager::I()->SetState("Flag/T/Lamp", true);
    // The same shot as in the first row, graded differently only because the flag is now set.
    EXPECT_EQ(flagged->GetStatus(Shot(ResultType::NP_Contains, {kA})), S::Success) << "flag set";
    // An empty list is not a partial match: with none of its targets in the picture the quest does
    // not care, whereas A alone is a failure.
    EXPECT_EQ(simple->GetStatus(Shot(ResultType::NP_Contains, {})), S::DontCare);
}

TEST_F(PhotoQuestTest, MonologuesFollowTheStatus) {
    auto simple = Quest<SimpleSnapQuest>("Quest", {kA, kB});
    struct Case {
        DetectResult shot;
        std::string os;
    };
    // A partial match answers with the failure line and a full match with the end line. The
    // statuses DontCare and Unknown give an empty key, so the player hears nothing.
    for (const Case& c : std::vector<Case>{{Shot(ResultType::NP_Contains, {kA}), "OS/Quest_Failure"},
                                           {Shot(ResultType::NP_Contains, {kA, kB}), "OS/Quest_End"},
                                           {Shot(ResultType::NP_Contains, {}), ""},
                                           {Shot(ResultType::Scenary_Success, {}), ""}})
        EXPECT_EQ(controller.GetQuestResponseOS(*simple, c.shot).osKey, c.os);
    // The blank entry in the middle raises no event, and the other two keep their order.
    controller.RaisePhotoOS({PhotographySystem::PhotoOS("OS/Quest_End"), PhotographySystem::PhotoOS(),
                             PhotographySystem::PhotoOS("OS/Quest_Failure")});
    EXPECT_EQ(actions,
              (std::vector<std::string>{"OS_Upper Start OS/Quest_End", "OS_Upper Start OS/Quest_Failure"}));
}

TEST_F(PhotoQuestTest, RunningQuestsAndTheirFlowEvents) {
    auto simple = Quest<SimpleSnapQuest>("Quest", {kA});
    auto decorate = Quest<DecorateQuest>("Decor", {kB});
    auto other = Quest<SceneryQuest>("Other");
    other->sendResultTime = SendResultTime::TriggerOnSplash;
    // Passing its puzzle takes the scenery quest out of the running ones, although it is still in
    // the setting. The timing check further down depends on this.
    puzzles->PassPuzzle("Puzzle/T/Other");
    EXPECT_EQ(controller.GetRunningQuests(),
              (std::vector<std::shared_ptr<PhotoQuestBase>>{simple, decorate}));
    // B counts as captured even in a shot whose result is Unknown, whereas A in an NP_Contains
    // shot does not, although the simple quest lists it.
    EXPECT_TRUE(controller.IsCaptureAnyQuestTarget(Shot(ResultType::Unknown, {kB})));
    EXPECT_FALSE(controller.IsCaptureAnyQuestTarget(Shot(ResultType::NP_Contains, {kA})));
    EXPECT_EQ(controller.PeekSendResultTiming(Shot(ResultType::NP_Contains, {kA})), SendResultTime::Default);
    // Only the scenery quest would succeed with this shot, and it is no longer running, so its
    // TriggerOnSplash must not be returned.
    EXPECT_EQ(controller.PeekSendResultTiming(Shot(ResultType::Scenary_Success, {})),
              SendResultTime::Unknown);

    // B is not this quest's target, so nothing is raised. The list compared two lines below would
    // show an extra event otherwise.
    EXPECT_FALSE(controller.TriggerQuest_Gameflow(*simple, Shot(ResultType::NP_Contains, {kB})));
    EXPECT_TRUE(controller.TriggerQuest_Gameflow(*simple, Shot(ResultType::NP_Contains, {kA})));
    EXPECT_EQ(actions, std::vector<std::string>{"Puzzle End Puzzle/T/Quest"});
    // The event announces the end but does not itself pass the puzzle, so the test does that by
    // hand. The same good shot must then be refused, or the end would be raised twice.
    puzzles->PassPuzzle(simple->key);
    EXPECT_FALSE(controller.TriggerQuest_Gameflow(*simple, Shot(ResultType::NP_Contains, {kA})))
        << "a puzzle no longer Current raises nothing";
    EXPECT_EQ(actions.size(), 1u);
}

using DemoPhotoQuestTest = ViewTest::ViewFixture;

TEST_F(DemoPhotoQuestTest, TheWindowQuestAnswersAShotOfTheWindow) {
    Branchs::BranchInfo* branch = FlowTest::LoadDemo();
    ASSERT_NE(branch, nullptr);
    auto* puzzles = Engine::GameObject::Create("PuzzleManager")->AddComponent<Puzzles::PuzzleManager>();
    PhotoSnapQuestController controller;
    ASSERT_EQ(PhotoSnapQuestController::settings(), branch->PhotoQuest);
    // The demo's quest is present in the setting from the start but is not running until its
    // puzzle becomes Current.
    EXPECT_TRUE(controller.GetRunningQuests().empty()) << "before the flow starts the puzzle";
    puzzles->CurrentPuzzle("Puzzle/Ch1/WindowPhoto");
    auto running = controller.GetRunningQuests();
    ASSERT_EQ(running.size(), 1u);
    // This fixture has no Shot helper, so the handler and the result are put together by hand. The
    // key must equal the one the quest lists, or the grade is not Success.
    auto* window = Engine::GameObject::Create("Window")->AddComponent<NPOHandler>();
    window->SetKey("NPO/Ch1/Window");
    DetectResult shot;
    shot.resultType = ResultType::NP_Contains;
    shot.successNPs.emplace();
    shot.successNPs->emplace_back(window);
    EXPECT_EQ(running[0]->GetStatus(shot), QuestStatus::Success);
    EXPECT_EQ(controller.GetQuestResponseOS(*running[0], shot).osKey, "OS/Ch1/WindowPhoto_End");
    Engine::ContentPack::Unmount();
}

class PhotoQuestContentTest : public TarnTest::FreshWorld {};

TEST_F(PhotoQuestContentTest, QuestsAreReadFromContentByKind) {
    TarnTest::TempFolder pack;
    // The catalog maps the address used for loading to the file in the folder. Both streams are
    // temporaries that close at the end of their statement, so the files are fully written before
    // Mount reads them.
    std::ofstream(pack.Path() / "catalog.json")
        << R"({"assets": [{"address": "Settings/Quests.asset", "path": "Quests.json"}]})";
    // "$type" picks the class for each entry and the timing is written by its enum name. The three
    // entries differ in kind, so each one takes its own path through the reader.
    std::ofstream(pack.Path() / "Quests.json") << R"({"$type": "PhotoQuestSetting", "quests": [
        {"$type": "SimpleSnapQuest", "key": "Puzzle/Ch1/WindowPhoto", "sendResultTime": "Default",
         "npKeys": [{"npKey": "NPO/Ch1/Window"}]},
        {"$type": "HiddenTargetQuest", "key": "Puzzle/T/Hidden", "sendResultTime": "InterruptOnSplash",
         "statePuzzleKey": "Puzzle/T/Decor"},
        {"$type": "SceneryQuest", "key": "Puzzle/T/View", "sendResultTime": "TriggerOnSplash"}]})";
    ASSERT_TRUE(Engine::ContentPack::Mount(pack.Path().string()));
    auto setting = Engine::Addressables::LoadAssetSync<PhotoQuestSetting>("Settings/Quests.asset");
    ASSERT_NE(setting, nullptr);
    // Keys come back in the order of the file, which the index-based checks below also count on.
    EXPECT_EQ(setting->AllKeys(),
              (std::vector<std::string>{"Puzzle/Ch1/WindowPhoto", "Puzzle/T/Hidden", "Puzzle/T/View"}));
    // The list holds pointers to the base class, so the cast proves which kind was really created.
    // It must be non-null before the fields of that kind are read.
    auto* simple = dynamic_cast<SimpleSnapQuest*>(setting->quests[0].get());
    ASSERT_NE(simple, nullptr);
    ASSERT_EQ(simple->npKeys.size(), 1u);
    EXPECT_EQ(simple->npKeys[0].npKey, "NPO/Ch1/Window");
    auto* hidden = dynamic_cast<HiddenTargetQuest*>(setting->quests[1].get());
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->statePuzzleKey, "Puzzle/T/Decor");
    EXPECT_EQ(hidden->sendResultTime, SendResultTime::InterruptOnSplash);
    EXPECT_NE(dynamic_cast<SceneryQuest*>(setting->quests[2].get()), nullptr);
    Engine::ContentPack::Unmount();
}

}  // namespace
