// The snapshot sequence against test quests and a code-built HUD: when quests are told of a shot,
// what is previewed and kept, the album and easter-egg achievements, the shutter's gate, and a
// snapshot that loses its HUD or its controller half way.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "game/Achievement/AchievementInfo.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Achievement/DummyAchievementUnlocker.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Flags/FlagManager.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/InputLock/LockType.h"
#include "game/NPs/NPOHandler.h"
#include "game/Photo/PhotoInfo.h"
#include "game/Photo/PhotoManager.h"
#include "game/Photo/PhotoSetting.h"
#include "game/Photography/IPhotoTriggerable.h"
#include "game/Photography/PhotographySnapController.h"
#include "game/Puzzles/Photography/DecorateQuest.h"
#include "game/Puzzles/Photography/FlagCheckingSnapQuest.h"
#include "game/Puzzles/Photography/PhotoQuestSetting.h"
#include "game/Puzzles/Photography/SimpleSnapQuest.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Puzzles/PuzzleSetting.h"
#include "game/UI/Common/PhotoCollection/PhotoCollectionUI.h"
#include "game/UI/CommonUI.h"
#include "game/UI/Ingame/CameraIcon.h"
#include "tests/TempFolder.h"
#include "tests/game/UI/Ingame/HudFixture.h"
#include "tests/game/UI/Photography/SnapHudRig.h"

namespace {

using namespace Tarn;
using namespace Tarn::Puzzles::Photo;
using Common::DeviceCacher;
using PhotographySystem::DetectResult;
using PhotographySystem::PhotographySnapController;
using PhotographySystem::ResultType;

// The judgement and the picture are given by the test; everything after them is the real sequence.
class ScriptedSnap : public PhotographySnapController {
public:
    DetectResult next;
    // Counts the shots that got past the shutter's gate; a refused press leaves it unchanged.
    int judged = 0;
    Engine::Task<DetectResult> GetDetectResult() override {
        ++judged;
        co_return next;
    }
    std::shared_ptr<Engine::Texture2D> GetChopTex() override {
        return std::make_shared<Engine::Texture2D>(4, 2);
    }
};

// Stands in for scene objects that react to being photographed. One sits on the game object of
// each NPOHandler the fixture creates, so a shot that names a handler can reach it.
class PhotoReaction : public Engine::MonoBehaviour, public PhotographySystem::IPhotoTriggerable {
public:
    int triggered = 0;
    void Trigger() override { ++triggered; }
};

class RecordingUnlocker : public Mox::Achievement::DummyAchievementUnlocker {
public:
    using DummyAchievementUnlocker::DummyAchievementUnlocker;
    // Notes the request before passing it on, so a key is recorded whatever the base class
    // answers.
    bool Set(std::string_view key) override {
        sets.emplace_back(key);
        return DummyAchievementUnlocker::Set(key);
    }
    std::vector<std::string> sets;
};

// The first key is in no photo catalogue, so a shot of it is a landscape. The E keys form group G1
// and F1 is alone in G2; a shot of one of those four can become an easter egg.
const std::string kQuestNP = "NPO/T/Target", kE1 = "NPO/T/E1", kE2 = "NPO/T/E2", kE3 = "NPO/T/E3",
                  kF1 = "NPO/T/F1";

// Builds the whole setting a snapshot needs: catalogue, puzzles, photo store, achievements,
// photographable objects, common UI, HUD and controller. A test then describes a shot with Shot,
// runs it with Shoot, ends the preview with Close and reads the outcome from the recorded actions,
// reactions, achievement keys and stored photos.
class SnapSequenceTest : public HudTest::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone; without this check
        // the code below would go on with whatever was not built.
        ASSERT_FALSE(HasFatalFailure());
        branch = Settings::SettingManager::I()->Branch();
        MakeCatalogue();
        MakePuzzles();
        // The save path points at the temporary folder before the photo store is initialised, so a
        // test's pictures stay out of real save data.
        Engine::FileSystem::SetPersistentDataPath(m_saves.Path());
        // The store is static and would carry photos from one test into the next; it is emptied
        // here and again in TearDown.
        DeviceCacher::Reset();
        DeviceCacher::Init(Branchs::Branch::Production, Common::BuildEnvironment::Release, true);
        DeviceCacher::SetFlowData(Branchs::Branch::Production,
                                  std::make_shared<Common::FlowData>(Common::Chapter::Ch1), true);
        MakeAchievements();
        // Handlers and reactions are filled in step: the same index in both vectors belongs to the
        // same game object.
        for (const std::string& key : {kQuestNP, kE1, kE2, kE3, kF1}) {
            auto* np = Engine::GameObject::Create(key)->AddComponent<NPOHandler>();
            np->SetKey(key);
            handlers.push_back(np);
            reactions.push_back(np->gameObject()->AddComponent<PhotoReaction>());
        }
        // The subscription captures this and is tied to the first handler, so it has to come after
        // the loop that creates the handlers. An action is written as its type and its value, such
        // as "Puzzle Puzzle/T/Quest".
        Utilities::DomainEvents::RegisterAsObservable<Common::ActionEvent>()
            .Subscribe([this](const std::shared_ptr<Common::ActionEvent>& e) {
                actions.push_back(Engine::EnumToString(e->Type) + " " + e->Value);
            })
            .AddTo(handlers.front());
        UI::UIManager::I()->LoadCommon({});
        // Gives the common UI two frames to load; the assertion after it stops the test if it is
        // still missing.
        Tick(2);
        ASSERT_NE(UI::UIManager::I()->CommonUI(), nullptr);
        // The HUD comes first because the controller is wired to its parts, and the icon is shown
        // last because the shutter is refused while the camera icon is locked.
        rig = SnapHudTest::BuildHud();
        snap = MakeSnap(rig);
        ShowIcon();
    }
    void TearDown() override {
        DeviceCacher::Reset();
        HudFixture::TearDown();
    }

    void MakeCatalogue() {
        auto catalogue = std::make_shared<PhotoSetting>();
        // Small enough to fill in a test: two landscapes stored directly and one shot.
        catalogue->landscapeCapacity = 3;
        auto group = [&](const char* name, std::vector<std::pair<const char*, std::string>> rows) {
            PhotoGroup g;
            g.Group = name;
            for (auto& [target, np] : rows) {
                PhotoInfo info(target);
                info.NP = np;
                // The text an easter egg speaks, for example "OS/Egg/E1" for target E1; tests look
                // for it among the recorded actions.
                info.ResponseOS = std::string("OS/Egg/") + target;
                g.Infos.push_back(info);
            }
            catalogue->AddGroup(g);
        };
        group("G1", {{"E1", kE1}, {"E2", kE2}, {"E3", kE3}});
        group("G2", {{"F1", kF1}});
        // Runs after both groups have been added, and the manager is initialised from the finished
        // catalogue.
        catalogue->SyncData();
        branch->Photo = catalogue;
        PhotoManager::I()->Init(*catalogue);
    }
    void MakePuzzles() {
        auto table = std::make_shared<Puzzles::PuzzleSetting>();
        Puzzles::PuzzleGroup group;
        group.Group = "T";
        for (const char* target : {"Quest", "Second", "Decor"}) {
            Puzzles::PuzzleInfo info(target);
            // The suffix tells a test which outcome was spoken: "_End" for a solved quest,
            // "_Failure" for a failed one.
            info.osData.Current_End = std::string("OS/") + target + "_End";
            info.osData.Current_Failure = std::string("OS/") + target + "_Failure";
            group.Infos.push_back(info);
        }
        table->AddGroup(group);
        table->SyncData();
        branch->Puzzle = table;
        puzzles = Engine::GameObject::Create("PuzzleManager")->AddComponent<Puzzles::PuzzleManager>();
        // Starts without quests. Quest() appends to this list, and tests that loop over cases
        // clear it between rounds.
        branch->PhotoQuest = std::make_shared<PhotoQuestSetting>();
    }
    void MakeAchievements() {
        auto setting = std::make_shared<Mox::Achievement::AchievementSetting>();
        for (const char* key : {"album_full", "piecing_together", "complete"}) {
            Mox::Achievement::AchievementInfo info;
            info.Key = key;
            setting->Infos.push_back(info);
        }
        unlocker = std::make_shared<RecordingUnlocker>(setting.get());
        Mox::Achievement::AchievementManager::I()->Init(setting, unlocker);
    }
    ScriptedSnap* MakeSnap(SnapHudTest::SnapHud& hud) {
        auto* go = Engine::GameObject::Create("Snap");
        // The object stays inactive while the HUD, the shutter event and the achievement key are
        // filled in, so start-up work that waits for activation finds them set.
        go->SetActive(false);
        auto* s = go->AddComponent<ScriptedSnap>();
        s->uiController = hud.hud;
        s->snapButtonEvent = hud.snapPhoto;
        s->m_achievementLandscapeFull = "album_full";
        go->SetActive(true);
        return s;
    }
    // Adds a quest of the given type to the branch and makes its puzzle the current one. The
    // target has to be one of those in MakePuzzles, because the key "Puzzle/T/" plus target names
    // a puzzle of group T. The typed pointer is returned so that a test can set fields of that
    // quest type, such as the flag.
    template <class Q>
    std::shared_ptr<Q> Quest(const std::string& target, SendResultTime when,
                             std::vector<std::string> npKeys) {
        auto q = std::make_shared<Q>();
        q->key = "Puzzle/T/" + target;
        q->sendResultTime = when;
        for (const std::string& k : npKeys) q->npKeys.push_back({k});
        branch->PhotoQuest->quests.push_back(q);
        puzzles->CurrentPuzzle(q->key);
        return q;
    }
    DetectResult Shot(ResultType type, std::vector<std::string> keys = {}) const {
        DetectResult r;
        r.resultType = type;
        // Without keys the list of photographed objects stays unset, which is not the same as an
        // empty list.
        if (keys.empty()) return r;
        r.successNPs.emplace();
        // The result follows the order of the requested keys; a key that no handler has adds
        // nothing.
        for (const std::string& k : keys)
            for (NPOHandler* h : handlers)
                if (h->Key() == k) r.successNPs->emplace_back(h);
        return r;
    }
    // The shutter through the shared event, then the splash (0.5 s each way).
    void Shoot(DetectResult shot) {
        // The judgement has to be in place before the event is raised, since the sequence asks for
        // it while it runs.
        snap->next = std::move(shot);
        rig.snapPhoto->Raise();
        // The splash takes one second in all; the rest is slack, so callers find it finished and,
        // for a normal shot, the preview waiting.
        Engine::World::Get().RunFor(1.5f);
    }
    bool PreviewShown() const { return rig.hidePanel->gameObject()->activeSelf(); }
    // A tap on the preview, then its closing (0.5 s).
    void Close() {
        rig.hidePanel->Press();
        Engine::World::Get().RunFor(1.5f);
    }
    int Triggered() const {
        int n = 0;
        for (auto* r : reactions) n += r->triggered;
        return n;
    }
    bool Unlocked(const std::string& key) const {
        // Looks at requests made to the unlocker since the test last cleared its list.
        return std::count(unlocker->sets.begin(), unlocker->sets.end(), key) > 0;
    }
    // Hands over the actions recorded so far and leaves the list empty, so a later call returns
    // just what came in between. Tests also call it for that effect alone, to drop events caused
    // by their own preparation.
    std::vector<std::string> Take() { return std::exchange(actions, {}); }

    TarnTest::TempFolder m_saves;
    Branchs::BranchInfo* branch = nullptr;
    Puzzles::PuzzleManager* puzzles = nullptr;
    // Plain pointers to components that belong to the world, as are the reactions, the puzzle
    // manager and the controller; nothing here deletes them.
    std::vector<NPOHandler*> handlers;
    std::vector<PhotoReaction*> reactions;
    std::vector<std::string> actions;
    std::shared_ptr<RecordingUnlocker> unlocker;
    SnapHudTest::SnapHud rig;
    ScriptedSnap* snap = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(SnapSequenceTest, QuestsHearOfTheShotAtTheirTiming) {
    // The two events are the puzzle's end and its closing monologue. An interrupting quest sends
    // the end at the splash and stops the shot: no preview, no photo, no reaction. A triggering
    // quest sends the end at the splash and the monologue after closing. Default and Unknown send
    // both after closing. The failed shot names the right object but has a failing result type, so
    // no event is sent, yet it is previewed and kept.
    struct Case {
        const char* name;
        SendResultTime when;
        ResultType result;
        Strings atSplash;  // events once the splash is over, before the preview is closed
        bool previewed;
        Strings afterClose;
        int landscapes;
        int triggered;
    };
    const std::string end = "Puzzle Puzzle/T/Quest", os = "OS_Upper OS/Quest_End";
    const std::vector<Case> cases = {
        {"interrupt on splash",
         SendResultTime::InterruptOnSplash,
         ResultType::NP_Contains,
         {end},
         false,
         {},
         0,
         0},
        {"trigger on splash",
         SendResultTime::TriggerOnSplash,
         ResultType::NP_Contains,
         {end},
         true,
         {os},
         1,
         1},
        {"default", SendResultTime::Default, ResultType::NP_Contains, {}, true, {end, os}, 1, 1},
        {"unknown timing", SendResultTime::Unknown, ResultType::NP_Contains, {}, true, {end, os}, 1, 1},
        {"failed shot", SendResultTime::Default, ResultType::Unknown, {}, true, {}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts are checked per case, and without this the cases that keep a photo would also
        // fill the album of three.
        DeviceCacher::DeleteAllLandscape();
        branch->PhotoQuest->quests.clear();
        Quest<SimpleSnapQuest>("Quest", c.when, {kQuestNP});
        for (auto* r : reactions) r->triggered = 0;
        Take();

        Shoot(Shot(c.result, {kQuestNP}));
        EXPECT_EQ(Take(), c.atSplash);
        EXPECT_EQ(PreviewShown(), c.previewed);
        // A shot counts as running for as long as its preview is open, so this follows the same
        // expectation as the preview.
        EXPECT_EQ(PhotographySnapController::IsSnapping(), c.previewed);
        if (c.previewed) Close();
        EXPECT_EQ(Take(), c.afterClose);
        EXPECT_EQ(DeviceCacher::GetLandscapeCount(), c.landscapes);
        EXPECT_EQ(Triggered(), c.triggered);
        EXPECT_FALSE(PhotographySnapController::IsSnapping());
        // The zoom lock must be gone on both ways out, after a closed preview and after an
        // interrupted shot that never had one.
        EXPECT_FALSE(Inputs::InputManager::I()->IsLock(Inputs::LockType::Zoom));
    }
}

TEST_F(SnapSequenceTest, ATriggerOnSplashQuestGoesOnATenthOfASecondAfterItsEnd) {
    Quest<SimpleSnapQuest>("Quest", SendResultTime::TriggerOnSplash, {kQuestNP});
    snap->next = Shot(ResultType::NP_Contains, {kQuestNP});
    rig.snapPhoto->Raise();
    // The splash covers the screen after 0.5 s and the quest's end is sent then. At 0.6 s the
    // pause of a tenth of a second still holds the splash; the next 0.15 s carry the sequence past
    // it.
    Engine::World::Get().RunFor(0.6f);
    ASSERT_EQ(Take(), Strings{"Puzzle Puzzle/T/Quest"});
    EXPECT_FALSE(rig.Playing("Splash_Hide")) << "waits before the preview";
    Engine::World::Get().RunFor(0.15f);
    EXPECT_TRUE(rig.Playing("Splash_Hide"));
    EXPECT_TRUE(PreviewShown());
}

TEST_F(SnapSequenceTest, ShotsOfSeveralEntriesOrOfADecorationTargetAreLandscapes) {
    struct Case {
        const char* name;
        Strings nps;
        bool decorating;
        int landscapes, eggs;
    };
    // One catalogue entry alone makes an easter egg. Two entries in one shot, or an entry that a
    // current decoration quest has as its target, make an ordinary landscape.
    for (const Case& c : std::vector<Case>{{"one entry", {kE1}, false, 0, 1},
                                           {"two entries", {kE1, kE2}, false, 1, 0},
                                           {"a decoration's target", {kE1}, true, 1, 0}}) {
        SCOPED_TRACE(c.name);
        DeviceCacher::DeleteAllPhoto();
        branch->PhotoQuest->quests.clear();
        if (c.decorating) Quest<DecorateQuest>("Decor", SendResultTime::Default, {kE1});
        Take();
        Shoot(Shot(ResultType::NP_Contains, c.nps));
        // The preview keeps the default background for a landscape and gets another for an easter
        // egg, so the two conditions have to agree in both directions.
        EXPECT_EQ(rig.background->sprite() == rig.defaultBackground, c.eggs == 0);
        // Read from the list before Close is called, which shows that the line is spoken while the
        // preview is still open.
        bool monologue = std::count(actions.begin(), actions.end(), "OS_Upper OS/Egg/E1") > 0;
        EXPECT_EQ(monologue, c.eggs == 1) << "an easter egg speaks once the splash is hidden";
        Close();
        EXPECT_EQ(DeviceCacher::GetLandscapeCount(), c.landscapes);
        EXPECT_EQ(DeviceCacher::GetEasterEggCount(), c.eggs);
    }
}

TEST_F(SnapSequenceTest, AnEasterEggShotAgainReplacesItsPicture) {
    Shoot(Shot(ResultType::NP_Contains, {kE1}));
    Close();
    auto first = DeviceCacher::GetAllExistEasterEggs();
    ASSERT_EQ(first.size(), 1u);
    const std::string key = first[0]->key();
    EXPECT_EQ(rig.easterEgg->count(), 1);
    Shoot(Shot(ResultType::NP_Contains, {kE1}));
    Close();
    auto again = DeviceCacher::GetAllExistEasterEggs();
    ASSERT_EQ(again.size(), 1u);
    // The stored photo is the same object as before with the same key; just its picture is new,
    // which marks it dirty. Neither the store nor the HUD's counter goes up.
    EXPECT_EQ(again[0], first[0]);
    EXPECT_EQ(again[0]->key(), key);
    EXPECT_TRUE(again[0]->IsDirty());
    EXPECT_EQ(rig.easterEgg->count(), 1);
}

TEST_F(SnapSequenceTest, TheLastRoomInTheAlbumIsTakenAndTheNextShotIsOnlyPreviewed) {
    Engine::Texture2D picture(4, 2);
    // Two of the three places are filled directly, so the shot below takes the last one and
    // unlocks the achievement.
    DeviceCacher::SaveLandscape(&picture);
    DeviceCacher::SaveLandscape(&picture);
    Shoot(Shot(ResultType::Unknown));
    Close();
    EXPECT_EQ(DeviceCacher::GetLandscapeCount(), 3);
    EXPECT_TRUE(Unlocked("album_full"));
    EXPECT_EQ(rig.landscape->count(), 3);

    // Forgets the first unlock, so the check at the end speaks for the shot into the full album
    // alone.
    unlocker->sets.clear();
    Shoot(Shot(ResultType::Unknown));
    ASSERT_TRUE(PreviewShown());
    rig.hidePanel->Press();
    // Stops a moment into the closing to catch the animation for a full album; the following
    // second lets it finish.
    Engine::World::Get().RunFor(0.1f);
    EXPECT_TRUE(rig.Playing("Preview_HideFull"));
    Engine::World::Get().RunFor(1.0f);
    EXPECT_EQ(DeviceCacher::GetLandscapeCount(), 3);
    EXPECT_FALSE(Unlocked("album_full"));
    EXPECT_FALSE(PhotographySnapController::IsSnapping());
}

TEST_F(SnapSequenceTest, AThirdPhotoOfAGroupAndAPhotoOfEveryRowUnlockTheirAchievements) {
    Engine::Texture2D picture(4, 2);
    // The first photo of G1 is stored directly and the second is shot, which leaves the group one
    // short. E3 completes the three of G1, and "complete" still waits for F1, the one row left in
    // G2.
    DeviceCacher::SaveEasterEgg(&picture, kE1);
    Shoot(Shot(ResultType::NP_Contains, {kE2}));
    Close();
    EXPECT_FALSE(Unlocked("piecing_together"));
    Engine::LogCapture log;
    Shoot(Shot(ResultType::NP_Contains, {kE3}));
    Close();
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "EasterEgg Count: 3"));
    EXPECT_TRUE(Unlocked("piecing_together"));
    EXPECT_FALSE(Unlocked("complete"));
    Shoot(Shot(ResultType::NP_Contains, {kF1}));
    Close();
    EXPECT_TRUE(Unlocked("complete"));
}

// A back target whose back is still being decided.
class SlowBack : public Engine::MonoBehaviour, public Inputs::IBackTarget {
public:
    // Stays open until a test answers it, which keeps the back manager in the middle of a back for
    // as long as the test needs.
    Engine::TaskCompletionSource<bool> answer;
    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::UI; }
    bool CanBack() const override { return true; }
    bool ShowBackBtn() const override { return false; }
    Engine::Task<void> OnEnter() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override { return answer.GetTask(); }
    Engine::Task<void> OnBackStart() override { return Engine::Task<void>::CompletedTask(); }
};

TEST_F(SnapSequenceTest, TheShutterIsRefusedWhileAnotherShotABackALockedIconOrTheCollectionIsOn) {
    // Blocks the shutter in one way and lifts that block again. The clearing step must undo its
    // block fully, or a later case would pass for the wrong reason and the final shot would be
    // refused.
    struct Case {
        const char* name;
        std::function<void()> set, clear;
    };
    // Filled by one lambda and used by another, so both capture it by reference and it has to
    // outlive the list of cases.
    SlowBack* slow = nullptr;
    UI::Icon* collectionIcon = collection->photoCollectionIcon.get();
    ASSERT_NE(collectionIcon, nullptr);
    const std::vector<Case> cases = {
        {"a snapshot", [] { PhotographySnapController::SetSnapping(true); },
         [] { PhotographySnapController::SetSnapping(false); }},
        {"a back",
         [&] {
             slow = Engine::GameObject::Create("Slow")->AddComponent<SlowBack>();
             Inputs::BackManager::I()->Push(slow);
             Tick(2);
             Inputs::BackManager::I()->TryBack().Forget();
             Tick();
             ASSERT_TRUE(Inputs::BackManager::I()->IsBacking());
         },
         [&] {
             // The pending back is answered first, with two frames to end, and then the target is
             // popped.
             slow->answer.TrySetResult(false);
             Tick(2);
             Inputs::BackManager::I()->Pop(slow);
             Tick(2);
         }},
        {"the camera icon locked", [&] { camera->iconView()->Semitransparent().Forget(); },
         [&] {
             camera->iconView()->Show({}).Forget();
             // Gives the icon time to finish appearing, since it has to be unlocked again before
             // the next case.
             Tick(80);
         }},
        {"the collection icon locked", [&] { collectionIcon->Semitransparent().Forget(); },
         [&] {
             collectionIcon->Show({}).Forget();
             Tick(80);
         }},
        {"the collection open",
         [&] { UI::UIManager::I()->CommonUI()->PhotoCollection()->gameObject()->SetActive(true); },
         [&] { UI::UIManager::I()->CommonUI()->PhotoCollection()->gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        rig.snapPhoto->Raise();
        Tick(2);
        // The count is never reset, so zero here covers this case and those before it.
        EXPECT_EQ(snap->judged, 0);
        c.clear();
    }
    rig.snapPhoto->Raise();
    Tick();
    // Exactly one: the presses refused earlier were dropped rather than saved up, and the same
    // event does reach the controller once nothing blocks it.
    EXPECT_EQ(snap->judged, 1) << "and taken once all is clear";
}

TEST_F(SnapSequenceTest, TheShutterWorksAgainWhenTheHudOrTheControllerGoesAwayDuringThePreview) {
    for (const char* gone : {"HUD", "controller"}) {
        SCOPED_TRACE(gone);
        Shoot(Shot(ResultType::Unknown));
        ASSERT_TRUE(PreviewShown());
        ASSERT_TRUE(Inputs::InputManager::I()->IsLock(Inputs::LockType::Zoom));
        if (std::string(gone) == "HUD")
            Engine::Object::Destroy(rig.hud->gameObject());
        else
            Engine::Object::Destroy(snap->gameObject());
        // Gives the destruction and the interrupted sequence time to end. The running mark is
        // static and the lock sits in a shared manager, so neither goes away with the destroyed
        // object by itself.
        Tick(3);
        EXPECT_FALSE(PhotographySnapController::IsSnapping());
        EXPECT_FALSE(Inputs::InputManager::I()->IsLock(Inputs::LockType::Zoom));

        // In this round the old HUD outlived its controller and is removed before a new one is
        // built; in the other round it is already gone.
        if (std::string(gone) == "controller") Engine::Object::Destroy(rig.hud->gameObject());
        Tick();
        // Both members are replaced, because Shoot and Close work through them and at least one
        // now points at something destroyed.
        rig = SnapHudTest::BuildHud();
        snap = MakeSnap(rig);
        Shoot(Shot(ResultType::Unknown));
        EXPECT_TRUE(PreviewShown()) << "a new shot runs";
        Close();
        EXPECT_FALSE(PhotographySnapController::IsSnapping());
    }
}

TEST_F(SnapSequenceTest, AFlagQuestsMonologueAndTriggerFollowOneGradeEvenWhenTheFlagChanges) {
    struct Case {
        // The flag's value when the shutter is pressed. It is reversed while the preview is open,
        // so a grade taken again at closing would give the other row's events. Graded true, the
        // quest sends its end and the closing monologue; graded false, it sends the failure
        // monologue and no end.
        bool flagAtShutter;
        Strings afterClose;
    };
    for (const Case& c : std::vector<Case>{
             {true, {"Puzzle Puzzle/T/Quest", "OS_Upper OS/Quest_End"}},
             {false, {"OS_Upper OS/Quest_Failure"}},
         }) {
        SCOPED_TRACE(c.flagAtShutter);
        branch->PhotoQuest->quests.clear();
        auto quest = Quest<FlagCheckingSnapQuest>("Quest", SendResultTime::Default, {kQuestNP});
        quest->flag = "Flag/T/Lamp";
        Flag::FlagManager::I()->SetState("Flag/T/Lamp", c.flagAtShutter);
        // Drops whatever was recorded while the quest and the flag were prepared, leaving the list
        // to the shot.
        Take();
        Shoot(Shot(ResultType::NP_Contains, {kQuestNP}));
        Flag::FlagManager::I()->SetState("Flag/T/Lamp", !c.flagAtShutter);
        Close();
        EXPECT_EQ(Take(), c.afterClose);
    }
}

}  // namespace
