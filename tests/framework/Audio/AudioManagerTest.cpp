/*
 * Drives the audio manager and the audio player through short simulated stretches of time and
 * checks what they leave behind. The resource loader is replaced by a map of clips, so a test
 * decides which paths exist and can count the lookups. Results are read from three places: the
 * names of the child objects under a player, the sources handed to callbacks, and the captured
 * log. World ticks are issued by hand, so elapsed time is the number of ticks times a quarter of a
 * second.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "framework/Audio/AudioManager.h"
#include "framework/Audio/AudioPlayer.h"

using Basalt::AudioPlayer;
using Basalt::Audio::AudioManager;
using namespace Engine;

namespace {

// A clip of `seconds` at 1 kHz, so lengths are exact in quarters.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    // The sample count sets the length: 0.5 s becomes 500 samples and 10 s becomes 10000. The cast
    // truncates, so lengths should be chosen to give whole sample counts.
    return AudioClip::Create(name, 1, 1000, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.1f));
}

// The resources folder: these clips by path; loads counted.
struct ClipFolder {
    // Read at the moment of a load, so a test may add clips after the folder has been constructed.
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
    std::vector<std::string> loads;
    ClipFolder() {
        // The loader holds `this`, so it reads and fills this very object. The folder has to stay
        // alive, at the same address, while loads are made through it.
        Resources::SetLoader([this](std::string_view path, std::string_view) -> std::shared_ptr<Object> {
            // Noted before the lookup, so a path that is not found counts as a load too. The test
            // of the missing music relies on that.
            loads.emplace_back(path);
            auto it = clips.find(std::string(path));
            return it == clips.end() ? nullptr : it->second;
        });
    }
};

// Lists direct children only, in the order the transform keeps them, so comparisons with a whole
// vector check number and order as well as names.
std::vector<std::string> ChildNames(const Component* c) {
    std::vector<std::string> names;
    for (Transform* t : c->transform()->Children()) names.push_back(t->gameObject()->name());
    return names;
}

// A quarter has an exact binary form, so repeated ticks add up without rounding: two make 0.5 s,
// four make 1 s.
constexpr float kDt = 0.25f;

}  // namespace

TEST(AudioManagerTest, MusicByPathIsNotRestartedAndAMissingPathIsRemembered) {
    ClipFolder folder;
    folder.clips["Music/Theme"] = Clip("Theme", 10);
    LogCapture log;
    AudioManager* manager = AudioManager::I();
    // These are ASSERTs because the lines below dereference the pointers; a null ends the test
    // here instead of crashing it.
    ASSERT_NE(nullptr, manager);
    ASSERT_NE(nullptr, manager->music());
    ASSERT_NE(nullptr, manager->sound());

    manager->PlayMusic("Music/Theme", true, 0);
    World::Get().Tick(kDt);
    EXPECT_EQ(std::vector<std::string>{"Audio: Theme"}, ChildNames(manager->music()));
    // Kept to compare identity later. A restarted theme could show the same child name, but the
    // same source pointer shows that it was left alone.
    AudioSource* first = manager->music()->GetComponentInChildren<AudioSource>();
    ASSERT_NE(nullptr, first);
    EXPECT_TRUE(first->loop());
    manager->PlayMusic("Music/Theme", true, 0);  // the same path: nothing, not even a load
    World::Get().Tick(kDt);
    EXPECT_EQ(1u, folder.loads.size());
    EXPECT_EQ(first, manager->music()->GetComponentInChildren<AudioSource>());

    manager->PlayMusic("Music/Missing", true, 0);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Can not find the music: Music/Missing"));
    manager->PlayMusic("Music/Missing", true, 0);  // remembered: no second load, no second line
    // Two loads in total: one for the theme and one for the missing path. The repeated calls for
    // either path added none.
    EXPECT_EQ(2u, folder.loads.size());
    EXPECT_EQ(1u, log.Count(LogType::Warning));
    // The missing clip left the old music playing.
    World::Get().Tick(kDt);
    // Only three ticks, 0.75 s, have passed of a 10 s clip, so the child cannot have gone or
    // stayed because of the clip's end.
    EXPECT_EQ(std::vector<std::string>{"Audio: Theme"}, ChildNames(manager->music()));

    // StopMusic forgets the path, so the same path starts again.
    manager->StopMusic();
    EXPECT_EQ("", manager->musicPath());
    World::Get().Tick(kDt);
    EXPECT_TRUE(ChildNames(manager->music()).empty());
    manager->PlayMusic("Music/Theme", false, 0);
    World::Get().Tick(kDt);
    EXPECT_EQ(std::vector<std::string>{"Audio: Theme"}, ChildNames(manager->music()));
}

TEST(AudioManagerTest, SoundsNeverLoopMissingClipsFollowTheTableAndClearAllForgetsThePlayers) {
    ClipFolder folder;
    folder.clips["Sounds/Click"] = Clip("Click", 1);
    LogCapture log;
    AudioManager* manager = AudioManager::I();
    // Gains one source per play that really starts, so its size tells started plays from ignored
    // ones.
    std::vector<AudioSource*> started;
    auto note = [&started](AudioSource* s) { started.push_back(s); };
    manager->PlaySound(std::string("Sounds/Click"), true, note);
    World::Get().Tick(kDt);
    ASSERT_EQ(1u, started.size());
    EXPECT_FALSE(started[0]->loop());  // the loop flag of the sound calls is not applied

    // The same missing path goes through four call forms. The first three must log no error; the
    // form that takes both a flag and a number, further down, logs exactly one.
    manager->PlaySound(std::string("Sounds/None"), note);
    manager->PlaySound(std::string("Sounds/None"), 0.5f, note);
    manager->PlaySoundByVolume("Sounds/None", 0.5f, note);
    EXPECT_EQ(0u, log.Count(LogType::Error));  // quietly nothing
    manager->PlaySound(std::string("Sounds/None"), false, 0.0f, note);
    EXPECT_EQ(std::vector<std::string>{"Can not find the sound: Sounds/None"}, log.Messages(LogType::Error));

    // Muting has to reach a source that is already playing. The one-second click is a quarter of a
    // second old here, so its source still exists.
    manager->SetIsSoundMute(true);
    EXPECT_TRUE(started[0]->mute());
    manager->PlaySoundByVolume("Sounds/Click", 0.3f, note);
    World::Get().Tick(kDt);
    ASSERT_EQ(2u, started.size());
    // The mute setting also applies to a sound started after it was set, and it leaves the
    // requested volume of 0.3 in place.
    EXPECT_TRUE(started[1]->mute());
    EXPECT_FLOAT_EQ(0.3f, started[1]->volume());

    manager->ClearAll();
    EXPECT_EQ(nullptr, manager->sound());
    // With the players forgotten, both calls must return quietly although the clip exists. The
    // sound callback never runs, so the count stays at 2 even after two more frames.
    manager->PlaySound(std::string("Sounds/Click"), note);
    manager->PlayMusic("Sounds/Click", false, 0);
    World::Get().RunFrames(2, kDt);
    EXPECT_EQ(2u, started.size());
}

TEST(AudioPlayerTest, EachPlayHasItsOwnChildUntilItsLengthPassesAndVolumeZeroMeansThePlayers) {
    auto* player = GameObject::Create("Player")->AddComponent<AudioPlayer>();
    player->SetVolume(0.8f);
    std::vector<AudioSource*> sources;
    auto note = [&sources](AudioSource* s) { sources.push_back(s); };
    // The volume argument of 0 selects the player's own 0.8, as the check below shows.
    player->PlayByVolume(Clip("Short", 0.5f), 0, note);
    player->Play(Clip("Loop", 0.5f), true, note);
    ASSERT_EQ(2u, sources.size());                // no delay: made at once
    EXPECT_FLOAT_EQ(0.8f, sources[0]->volume());  // only volumes above 0 count
    // Priorities count down from 255 as plays overlap: the first play gets 255, and the second,
    // made while the first still counts, gets 254.
    EXPECT_EQ(255, sources[0]->priority());
    EXPECT_EQ(254, sources[1]->priority());
    EXPECT_EQ(2, player->amount());
    EXPECT_EQ((std::vector<std::string>{"Audio: Short", "Audio: Loop"}), ChildNames(player));
    // Three ticks are 0.75 s, which is past the 0.5 s length of both clips.
    World::Get().RunFrames(3, kDt);
    // The clip's length has passed: the one-shot is gone, the loop stays; neither counts.
    EXPECT_EQ(std::vector<std::string>{"Audio: Loop"}, ChildNames(player));
    EXPECT_EQ(0, player->amount());
}

TEST(AudioPlayerTest, TheTwoHundredFiftySixthOverlappingPlayAndLaterOnesGetPriorityZero) {
    auto* player = GameObject::Create("Player")->AddComponent<AudioPlayer>();
    auto clip = Clip("Tick", 10);
    std::vector<int> priorities;
    // No tick runs inside the loop and the clip lasts 10 s, so no play ends and all 258 overlap.
    // Play i gets 255 - i until that reaches 0: i = 254 gives 1, i = 255 gives 0, and i = 257
    // stays at 0 instead of going to -2.
    for (int i = 0; i < 258; ++i)
        player->Play(clip, [&priorities](AudioSource* s) { priorities.push_back(s->priority()); });
    ASSERT_EQ(258u, priorities.size());
    EXPECT_EQ(255, priorities[0]);
    EXPECT_EQ(1, priorities[254]);
    EXPECT_EQ(0, priorities[255]);  // the 256th
    EXPECT_EQ(0, priorities[257]);
}

TEST(AudioPlayerTest, StopEndsStartedPlaysButNotOneWaitingForItsDelay) {
    auto* player = GameObject::Create("Player")->AddComponent<AudioPlayer>();
    bool delayedStarted = false;
    // An empty callback is accepted; this play is followed through its child object instead.
    player->Play(Clip("Now", 5), {});
    player->Play(Clip("Later", 5), 1.0f, [&delayedStarted](AudioSource*) { delayedStarted = true; });
    World::Get().Tick(kDt);
    player->Stop();
    World::Get().Tick(kDt);
    // Half a second has passed. The 5 s clip would still be here without the Stop, and the delayed
    // one is not due before 1 s.
    EXPECT_TRUE(ChildNames(player).empty());
    // Four more ticks bring the total to 1.5 s, beyond the delay of 1 s.
    World::Get().RunFrames(4, kDt);
    EXPECT_TRUE(delayedStarted);  // kept as the framework has it: Stop does not cancel a delay
    EXPECT_EQ(std::vector<std::string>{"Audio: Later"}, ChildNames(player));
}
