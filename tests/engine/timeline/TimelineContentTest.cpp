// A director and its timeline read from a template: the inline timeline's tracks and clips, the
// clips' controls and the animation bindings resolved inside the tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "engine/timeline/PlayableDirector.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

using namespace Engine;

namespace {

// Component named by the test template and driven by the control clip. It ignores SetTime because
// these tests look at the start and stop calls alone.
struct Hinge : MonoBehaviour, ITimeControl {
    std::vector<std::string> calls;
    void SetTime(double) override {}
    void OnControlTimeStart() override { calls.push_back("start"); }
    void OnControlTimeStop() override { calls.push_back("stop"); }
    // Hinge takes no values from the template, so there is nothing to describe to the builder.
    static void Reflect(TypeBuilder<Hinge>&) {}
};
// Registration happens during static initialization, so the type name is known before a test loads
// a template containing it.
inline const RegisterComponent<Hinge> kHinge;

class TimelineContentTest : public TarnTest::FreshWorld {
protected:
    // Builds a content pack on disk and mounts it. The given JSON becomes the component list of
    // the root, Door, whose children Hinge and Leaf are the objects that the director's references
    // name. A failed ASSERT in here returns from this helper but does not end the calling test.
    void Mount(const std::string& director) {
        Write("catalog.json",
              R"({"assets": [{"address": "Templates/Door", "path": "templates/Door.json"}]})");
        Write("templates/Door.json", R"({"name": "Door", "components": [)" + director + R"(],
          "children": [{"name": "Hinge", "components": [{"$type": "Hinge"}]},
                       {"name": "Leaf", "components": [{"$type": "Animator"}]}]})");
        ASSERT_TRUE(ContentPack::Mount(m_root.Path().string()));
    }
    void Write(const std::string& rel, const std::string& text) {
        // An output stream does not create missing folders, and the template sits in a subfolder.
        std::filesystem::create_directories((m_root.Path() / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Mount reads it.
        std::ofstream(m_root.Path() / rel) << text;
    }
    TarnTest::TempFolder m_root;
};

// One control clip runs from 0.5 to 1.0 on the Hinge child, and the animation track is bound by
// name to the Animator on the Leaf child. The track and that child share the name Leaf but are
// looked up separately.
constexpr const char* kDirector = R"({"$type": "PlayableDirector", "playOnAwake": true,
  "playableAsset": {"$type": "TimelineAsset", "duration": 2, "tracks": [
    {"name": "Swing", "kind": "Control",
     "clips": [{"start": 0.5, "duration": 0.5, "control": {"$object": "Hinge", "$component": "Hinge"}}]},
    {"name": "Leaf", "kind": "Animation"}]},
  "bindings": [{"track": "Leaf", "animator": {"$object": "Leaf", "$component": "Animator"}}]})";

}  // namespace

TEST_F(TimelineContentTest, TheTimelineItsClipsAndBindingsComeFromTheTemplate) {
    Mount(kDirector);
    // Capturing starts before the template is instantiated, so warnings raised while references
    // are resolved count in the final check.
    LogCapture log;
    GameObject* door = Addressables::InstantiateSync("Templates/Door");
    ASSERT_NE(nullptr, door);
    auto* director = door->GetComponent<PlayableDirector>();
    ASSERT_NE(nullptr, director);
    ASSERT_NE(nullptr, director->playableAsset);
    EXPECT_DOUBLE_EQ(2.0, director->playableAsset->duration());
    // Tracks keep the order of the JSON: index 0 is Swing, index 1 is Leaf.
    const std::vector<const TrackAsset*> tracks = director->playableAsset->GetOutputTracks();
    ASSERT_EQ(2u, tracks.size());
    EXPECT_EQ(TrackKind::Control, tracks[0]->kind);
    // The binding must point to the Animator of this very instance, found inside the tree just
    // built.
    EXPECT_EQ(door->transform()->Find("Leaf")->GetComponent<Animator>(),
              director->GetGenericBinding(tracks[1]));
    EXPECT_TRUE(director->IsPlaying()) << "plays on awake";

    auto* hinge = door->transform()->Find("Hinge")->GetComponent<Hinge>();
    // Twelve frames make 3 s, enough to pass the clip and the 2 s duration.
    world().RunFrames(12, 0.25f);
    EXPECT_EQ((std::vector<std::string>{"start", "stop"}), hinge->calls);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(0u, log.Count(LogType::Warning));
}

TEST_F(TimelineContentTest, ABindingToATrackTheTimelineLacksIsWarnedAbout) {
    // Swing exists but is a control track, and Lid does not exist at all. Both bindings earn the
    // same warning, since the lookup wants an animation track of that name.
    Mount(R"({"$type": "PlayableDirector", "playableAsset": {"$type": "TimelineAsset", "tracks": [
      {"name": "Swing", "kind": "Control"}]},
      "bindings": [{"track": "Swing", "animator": {"$object": "Leaf", "$component": "Animator"}},
                   {"track": "Lid", "animator": {"$object": "Leaf", "$component": "Animator"}}]})");
    LogCapture log;
    GameObject* door = Addressables::InstantiateSync("Templates/Door");
    ASSERT_NE(nullptr, door);
    EXPECT_TRUE(log.Contains(LogType::Warning, "no animation track 'Swing'"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "no animation track 'Lid'"));
    // This template leaves out playOnAwake, and the director then stays idle.
    EXPECT_FALSE(door->GetComponent<PlayableDirector>()->IsPlaying());
}
