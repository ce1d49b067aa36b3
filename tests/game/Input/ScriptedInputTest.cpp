#include <gtest/gtest.h>

#include "engine/input/InputScript.h"
#include "tests/game/Input/InputRigFixture.h"

using TarnTest::InputRigFixture;

namespace {
class ScriptedInputTest : public InputRigFixture {
protected:
    // Plays the demo pack's input script on the rig (motion on); what reached the game.
    std::vector<std::string> PlayDemoScript() {
        std::string error;
        auto script = Engine::InputScript::Load(
            std::string(TARN_SOURCE_DIR) + "/content/demo/scripts/input.txt", &error);
        EXPECT_TRUE(script) << error;
        if (!script) return {};
        motion->SetEnabled(true);
        recorder.log.clear();
        script->Locate = [this](std::string_view path) -> std::optional<Engine::Vector2> {
            if (path != "_Main/Lantern") return std::nullopt;
            Engine::Vector3 p = camera->WorldToScreenPoint(box->transform()->position());
            return Engine::Vector2(p.x, p.y);
        };
        script->Printed = [this](std::string_view text) {
            // The front end prints a tap line once the click went through. The back-stack lines
            // come from its UI and gamepad rig, which this one lacks (the app test plays them).
            if (text.find("Tap") != std::string_view::npos) return probe->clicks > 0;
            return text.find("Back stack top") != std::string_view::npos;
        };
        while (true) {
            script->Step();
            if (script->Done()) break;
            Tick(script->frameTime);
        }
        EXPECT_FALSE(script->Failed()) << script->Error();
        motion->SetEnabled(false);
        Frames(2);
        return recorder.log;
    }
};
}  // namespace

TEST_F(ScriptedInputTest, TheDemoScriptReachesTheGameTheSameWayTwice) {
    const std::vector<std::string> first = PlayDemoScript();
    TearDown();  // a fresh rig: the recognisers keep state between gestures (the pinch scale)
    SetUp();
    const std::vector<std::string> second = PlayDemoScript();
    EXPECT_EQ(first, second);
    // A tap on the lantern reached its clickable; the drag, pinch and tilt came through.
    EXPECT_EQ(1, std::count(first.begin(), first.end(), std::string("OnClick Box")));
    EXPECT_GE(std::count(first.begin(), first.end(), std::string("click")), 2);
    EXPECT_GT(recorder.Count("drag "), 0u);
    EXPECT_EQ(1u, recorder.Count("zoomEnd"));
    EXPECT_GT(recorder.Count("motion -1.250 0.000"), 0u);
}
