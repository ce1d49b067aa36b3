// The ambience beds: joins kept under the environment's key (a duplicate warned), leaves, a
// clear over the default second, a change fading both ways, and a scene object's own bed.
#include <gtest/gtest.h>

#include "audio/AmbienceHandler.h"
#include "audio/AmbienceManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "tests/audio/AudioRig.h"

namespace {

using TarnTest::AudioRig;

// Drives the ambience manager through joins, leaves, clears and changes, then compares two
// records: the loop instructions sent to the audio listener and the captured log. The fixture sets
// its listener before Init and keeps only the three loop operations, as "operation key detail"
// strings in reports. Tests empty reports between steps so that a comparison covers just the step
// before it. Time moves only through Run, which the scene object test needs for its handler to
// join and leave.
class AmbienceManagerTest : public AudioRig {
protected:
    AmbienceManagerTest() {
        rain.Sound = "SFX/Loop";
        quietRain.Sound = "SFX/Loop";
        quietRain.Volume = 0.5f;
        wind.Sound = "SFX/One";
        Vix::VixAudioManager::SetListener([this](const Vix::AudioInstruction& i) {
            if (i.Operation == "PlayLoop" || i.Operation == "StopLoop" || i.Operation == "PlayIn3DLoop")
                reports.push_back(i.Operation + " " + i.Key + " " + i.Detail);
        });
        Init();
    }
    // The listener captures this and is held statically, so it is replaced by an empty one before
    // the fixture goes away.
    ~AmbienceManagerTest() override { Vix::VixAudioManager::SetListener({}); }
    Vix::AmbienceManager& A() { return *Vix::AmbienceManager::I(); }

    // rain and quietRain share a sound and differ only in volume, which is enough to give them
    // different keys.
    Vix::AmbienceEnviroment rain, quietRain, wind;
    Engine::LogCapture log{false};
    std::vector<std::string> reports;
};

TEST_F(AmbienceManagerTest, TheKeyIsSoundAndVolume) {
    EXPECT_EQ(rain.Key(), "SFX/Loop : 1");
    EXPECT_EQ(quietRain.ToString(), "SFX/Loop : 0.5");
    A().Join(rain, 1);
    A().Join(quietRain, 1);
    EXPECT_EQ(A().Active().size(), 2u) << "one sound at two volumes is two beds";
}

TEST_F(AmbienceManagerTest, ADuplicateJoinIsWarnedAndOneLoopPlays) {
    A().Join(rain, 2);
    A().Join(rain, 2);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Join enviroment 'SFX/Loop' is duplicated"));
    // The whole list is compared, so a second PlayLoop from the duplicate join would fail here.
    EXPECT_EQ(reports, std::vector<std::string>{"PlayLoop SFX/Loop fade 2 volume 1"});
    A().Leave(rain, 0.5f);
    // Joins are not counted: after two joins the first leave already removes the bed, and the
    // second finds nothing to leave.
    A().Leave(rain, 0.5f);
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Warning, "Try to leave enviroment 'SFX/Loop : 1' is not exist"));
    EXPECT_TRUE(A().Active().empty());
}

TEST_F(AmbienceManagerTest, ClearFadesOverTheDefaultSecondAndChangeFadesBothWays) {
    A().Join(rain, 1);
    A().Join(wind, 1);
    reports.clear();
    // A fade of 0 does not cut the beds here; it stands for the default, so both stops report fade
    // 1.
    A().Clear(0);
    EXPECT_EQ(reports, (std::vector<std::string>{"StopLoop SFX/Loop fade 1", "StopLoop SFX/One fade 1"}));
    EXPECT_TRUE(A().Active().empty());
    A().Join(rain, 1);
    reports.clear();
    // The one duration serves both sides: the old bed's stop is reported first, then the new bed's
    // start, each over 2 s.
    A().Change(wind, 2);
    EXPECT_EQ(reports,
              (std::vector<std::string>{"StopLoop SFX/Loop fade 2", "PlayLoop SFX/One fade 2 volume 1"}));
    EXPECT_TRUE(A().IsActive("SFX/One : 1"));
    EXPECT_FALSE(A().IsActive("SFX/Loop : 1"));
}

TEST_F(AmbienceManagerTest, ASceneObjectJoinsItsBedIn3DAndLeavesWithIt) {
    auto* go = Engine::GameObject::Create("Fireplace");
    auto* handler = go->AddComponent<Vix::AmbienceHandler>();
    // The bed is given before the first Run, by the end of which the handler has joined it.
    handler->ambience = std::make_shared<Vix::AmbienceEnviroment>();
    handler->ambience->Sound = "SFX/Loop";
    Run(0.1f);
    EXPECT_TRUE(A().IsActive("SFX/Loop : 1"));
    ASSERT_FALSE(reports.empty());
    // rfind from position 0 can match only at the start, so this is a prefix test that leaves the
    // fade and volume open.
    EXPECT_EQ(reports.front().rfind("PlayIn3DLoop SFX/Loop", 0), 0u) << reports.front();
    Engine::Object::Destroy(go);
    Run(0.1f);
    EXPECT_FALSE(A().IsActive("SFX/Loop : 1"));
    EXPECT_EQ(reports.back(), "StopLoop SFX/Loop fade 1");
}

}  // namespace
