// An animated object as content describes it: a controller asset by address, an animator that
// plays it, an event listener and an animator behaviour on one template.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "framework/Components/AnimationEventListener.h"
#include "framework/Components/AnimatorBehaviour.h"
#include "tests/AnimatorFixtures.h"
#include "tests/TempFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {
void Write(const fs::path& root, const std::string& rel, const std::string& text) {
    // An output stream does not create folders, so the parent folder has to exist first.
    fs::create_directories((root / rel).parent_path());
    // The stream is a temporary: it is closed at the end of the statement, so the text is on disk
    // before the pack is mounted.
    std::ofstream(root / rel) << text;
}
}  // namespace

TEST(AnimatedTemplateTest, TemplateWithControllerListenerAndBehaviour) {
    TarnTest::TempFolder pack;
    // The catalog maps an address to a file. The template's `$ref` names the controller by its
    // address, not by its path, so the two spellings must agree.
    Write(pack.Path(), "catalog.json", R"({"assets": [
        {"address": "Animators/Door.controller", "path": "animators/Door.json"},
        {"address": "Templates/Door", "path": "templates/Door.json"}]})");
    // The event's string parameter has to equal a `Key` in the listener's list below, and its
    // function name has to be the listener's method `OnEvent`.
    Write(pack.Path(), "animators/Door.json", R"({"$type": "AnimatorController",
        "layers": [{"defaultState": "Idle", "states": [
            {"name": "Idle", "length": 1, "loop": true,
             "events": [{"time": 0.5, "functionName": "OnEvent", "stringParameter": "creak"}]},
            {"name": "Open", "length": 0.5}]}]})");
    Write(pack.Path(), "templates/Door.json", R"({"name": "Door", "components": [
        {"$type": "Animator", "runtimeAnimatorController": {"$ref": "Animators/Door.controller"}, "speed": 2},
        {"$type": "AnimationEventListener", "m_eventList": [{"Key": "creak"}]},
        {"$type": "AnimatorBehaviour"}]})");
    // Mounted only after the catalog and both files have been written.
    ASSERT_TRUE(ContentPack::Mount(pack.Path().string()));

    LogCapture log;
    GameObject* door = Addressables::InstantiateSync("Templates/Door");
    ASSERT_NE(nullptr, door);
    auto* animator = door->GetComponent<Animator>();
    auto* behaviour = door->GetComponent<Basalt::AnimatorBehaviour>();
    ASSERT_NE(nullptr, animator);
    ASSERT_NE(nullptr, behaviour);
    EXPECT_EQ(animator, behaviour->Animator());
    EXPECT_FLOAT_EQ(2, animator->speed());
    // The JSON gives the layer no name, yet the full path starts with "Base Layer", so that is the
    // name the layer gets by default. The short state name matches too, as the check for "Open"
    // shows.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    EXPECT_EQ("creak", door->GetComponent<Basalt::AnimationEventListener>()->m_eventList.at(0).Key);

    // At speed 2 the event at 0.5 s of the clip is due after 0.25 s of world time.
    World::Get().RunFrames(4, TarnTest::kFrame);  // Idle reaches 0.5 of its run at twice the speed
    EXPECT_TRUE(behaviour->IsPlaying());          // the start-up restart waits one second
    // Play is refused while the flag is set, so it is cleared by hand instead of waiting for the
    // start-up restart to end.
    behaviour->SetIsPlaying(false);
    behaviour->Play("Open");
    World::Get().Tick(TarnTest::kFrame);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    // The streamed part is evaluated only when the check fails, so `front()` is not called on an
    // empty list when there are no warnings.
    EXPECT_EQ(0u, log.Count(LogType::Warning)) << log.Messages().front();  // the listener took the event
    ContentPack::Unmount();
}
