/*
 * Checks how a snapshot is judged, from points framed on screen to the final result text. Targets
 * are placed by screen pixel under a handler, Detect turns a list of handlers into per-handler
 * results, Context packs those with the camera and controller, and Judge runs the context through
 * a state machine graph. Exposure and focus distance travel separately, through the fixture's
 * optical camera, so a test sets them before it calls Judge. Expected values are compared as short
 * strings, and log lines tell apart failures that share the same result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/nodegraph/GraphOwner.h"
#include "engine/nodegraph/StateMachineGraph.h"
#include "engine/physics/BoxCollider.h"
#include "game/NPs/NPOHandler.h"
#include "game/Photography/DetectActions/NPsCheckAction.h"
#include "game/Photography/DetectActions/RaiseDetectResultAction.h"
#include "game/Photography/Detection/DetectPointEditorSetting.h"
#include "game/Photography/Detection/PhotographyDetectTarget.h"
#include "game/Photography/PhotoTriggerEvent_GameFlow.h"
#include "game/Photography/PhotoTriggerEvent_OS.h"
#include "game/Photography/NPSnapDetect.h"
#include "game/Photography/PhotographyDetectFSM.h"
#include "game/Photography/PhysicalCamera/PhysicalCameraControl.h"
#include "tests/game/Controller/Camera/CameraRigFixture.h"
#include "tests/game/Photography/PlainOpticalCamera.h"

using namespace Tarn::PhotographySystem;
using Engine::Rect;
using Engine::Vector3;
using Tarn::NPHandlerBase;
using Tarn::NPOHandler;
using Tarn::PhotographySystem::Detection::DetectPoint;
using Tarn::PhotographySystem::Detection::PhotographyDetectTarget;
using Tarn::PhotographySystem::Detection::PhotographyDetectTargetBase;
using PhysicalControl = Tarn::PhotographySystem::PhysicalCameraControl::PhysicalCameraControl;

namespace {

// Matches the screen whose centre is (960, 540), so a pixel such as x = 3000 lies well beyond its
// right edge.
const Rect kFullScreen{0, 0, 1920, 1080};

// The rig's camera as the camera-mode camera: an optical camera reporting a chosen post exposure,
// the physical camera control and the controller, and the window, door and vase points to frame.
class SnapshotJudgementTest : public TarnTest::CameraRigFixture {
public:
    void SetUp() override {
        // The base class supplies camera and cameraObject, so its set-up runs before either is
        // used. The controller is added last, when the optical and physical components are already
        // on the camera object.
        CameraRigFixture::SetUp();
        optical = cameraObject->AddComponent<TarnTest::PlainOpticalCamera>();
        optical->SetActiveCamera(camera);
        optical->exposureEV = 0;
        physical = cameraObject->AddComponent<PhysicalControl>();
        AddController();
    }

    // A point at screen pixel (x, y), `depth` in front of the camera (behind when negative).
    Vector3 At(float x, float y, float depth = 5) const { return camera->ScreenToWorldPoint({x, y, depth}); }

    NPOHandler* Handler(const std::string& key) {
        auto* np = Engine::GameObject::Create(key)->AddComponent<NPOHandler>();
        np->SetKey(key);
        return np;
    }
    // A target object under the handler, with points given in world space (its object sits at
    // the origin, so local and world agree).
    PhotographyDetectTarget* Target(NPHandlerBase* handler, const std::string& name,
                                    std::vector<Vector3> detect, std::vector<Vector3> penalty = {}) {
        auto* go = Engine::GameObject::Create(name, handler->transform());
        auto* target = go->AddComponent<PhotographyDetectTarget>();
        for (size_t i = 0; i < detect.size(); ++i)
            target->detectPoints.push_back({"d" + std::to_string(i), detect[i]});
        for (size_t i = 0; i < penalty.size(); ++i)
            target->penaltyPoints.push_back({"p" + std::to_string(i), penalty[i]});
        return target;
    }
    // Points lie on one row, 100 pixels apart from x = 800: Framed(3) gives x = 800, 900 and 1000
    // at y = 500. With the full screen as the rect, n up to 12 stays inside, since the twelfth
    // point is at x = 1900 and a thirteenth would be at 2000.
    std::vector<Vector3> Framed(int n) const {
        std::vector<Vector3> points;
        for (int i = 0; i < n; ++i) points.push_back(At(800 + 100.0f * static_cast<float>(i), 500));
        return points;
    }
    Vector3 Outside() const { return At(3000, 500); }

    // Runs the real detection step over the handlers in the order given, which tests rely on for
    // the order of results. A narrower rect can be passed to shrink the judged area.
    std::vector<NPDetectResult> Detect(const std::vector<NPHandlerBase*>& handlers, Rect rect = kFullScreen) {
        return NPSnapDetect().GetNPDetectResult(*camera, rect, handlers, nullptr);
    }

    PhotographyDetectFSM* DemoJudge() {
        auto* fsm = Engine::GameObject::Create("Judge")->AddComponent<PhotographyDetectFSM>();
        fsm->graph = Engine::Addressables::LoadAssetSync<Engine::NodeGraph::StateMachineGraph>(
            "Settings/Photography/PhotographyDetectGraph.asset");
        // This expectation is not fatal, so when the asset fails to load the test goes on with a
        // null graph and later failures follow from this one.
        EXPECT_NE(fsm->graph, nullptr);
        return fsm;
    }
    PhotographyDetectContext Context(std::vector<NPDetectResult> results) {
        PhotographyDetectContext c;
        c.snapCameraController = controller;
        c.snapCamera = camera;
        // The results are taken by value and moved in, so a caller can hand over the return value
        // of Detect directly. An empty list stands for a picture with no handler in it.
        c.detectResults = std::move(results);
        return c;
    }
    static std::string Judge(PhotographyDetectFSM* fsm, PhotographyDetectContext context) {
        // The graph has to finish inside this call, as no frame is ticked between starting it and
        // checking the task. A task still pending is reported as "(waiting)" instead of being
        // asked for its result.
        Engine::Task<DetectResult> task = fsm->GetDetectResult(std::move(context));
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.GetResult().ToString() : "(waiting)";
    }

    TarnTest::PlainOpticalCamera* optical = nullptr;
    PhysicalControl* physical = nullptr;
};

// Writes one entry per result, the key followed by + for a capture or - for a miss, so {Window
// missed, Window captured} becomes "NPO/Ch1/Window-, NPO/Ch1/Window+". No results give an empty
// string, which differs from a miss.
std::string Summary(const std::vector<NPDetectResult>& results) {
    std::string s;
    for (const auto& r : results)
        s += (s.empty() ? "" : ", ") + r.npHandler->Key() + (r.isSuccess ? "+" : "-");
    return s;
}

TEST_F(SnapshotJudgementTest, APointIsFramedInFrontOfTheCameraInsideTheLeftAndBottomEdges) {
    // The view axis meets the screen at (960, 540) exactly.
    const Vector3 onAxis{0, 0, 5};
    struct Case {
        const char* what;
        Vector3 point;
        Rect rect;
        bool framed;
    } cases[] = {
        {"on the left and bottom edges", onAxis, {960, 540, 100, 100}, true},
        {"on the right and top edges", onAxis, {860, 440, 100, 100}, false},
        {"on the right edge only", onAxis, {860, 500, 100, 100}, false},
        {"on the top edge only", onAxis, {900, 440, 100, 100}, false},
        {"behind the camera", Vector3{0, 0, -5}, kFullScreen, false},
        {"off to the side", At(3000, 540), kFullScreen, false},
    };
    // The rect is half open: left and bottom count, right and top do not. With {860, 500, 100,
    // 100} the right edge is 860 + 100 = 960, so the point at x = 960 is out although y = 540 lies
    // within 500 to 600. The point behind the camera is on the view axis, so its depth is what
    // rules it out, not its place on screen.
    for (const Case& c : cases) {
        Engine::World::Get().Tick(0);
        auto* np = Handler("NPO/Ch1/Window");
        auto* target = Target(np, "Frame", {c.point});
        std::vector<DetectPoint> visible;
        target->GetVisibleDetectPoints(*camera, c.rect, visible);
        EXPECT_EQ(visible.size(), c.framed ? 1u : 0u) << c.what;
        // Every case creates a handler with the same key, so the old one is destroyed and a frame
        // of zero length is run before the next is made.
        Engine::Object::Destroy(np->gameObject());
        Engine::World::Get().Tick(0);
    }
    EXPECT_TRUE(PhotographyDetectTargetBase::IsInside({10, 20}, {10, 20, 5, 5}));
    // Authoring colours never reach the running game.
    EXPECT_EQ(Detection::DetectPointEditorSetting::I(), nullptr);
    EXPECT_FALSE(PhotographyDetectTargetBase::IsInside({15, 20}, {10, 20, 5, 5}));
    EXPECT_FALSE(PhotographyDetectTargetBase::IsInside({10, 25}, {10, 20, 5, 5}));
}

TEST_F(SnapshotJudgementTest, PenaltyPointsDiscardBeforeDetectPointsCapture) {
    struct Case {
        const char* what;
        // Only lambdas without captures convert to this pointer type, so each one receives the
        // fixture as an argument. That is also why the fixture's helpers are public: a test body,
        // being in a derived class, may not reach protected members through a reference to the
        // base.
        void (*build)(SnapshotJudgementTest&, NPHandlerBase*);
        std::string expected;
        std::string line;
    } cases[] = {
        {"two of three framed",
         [](SnapshotJudgementTest& t, NPHandlerBase* np) {
             // Two points on screen plus one at x = 3000 give 2 / 3. A partial count is a miss,
             // but it still leaves an entry in the results.
             auto points = t.Framed(2);
             points.push_back(t.Outside());
             t.Target(np, "Frame", points);
         },
         "NPO/Ch1/Window-", "NPO/Ch1/Window's Frame : 2 / 3"},
        {"all three framed",
         [](SnapshotJudgementTest& t, NPHandlerBase* np) { t.Target(np, "Frame", t.Framed(3)); },
         "NPO/Ch1/Window+", "NPO/Ch1/Window's Frame : 3 / 3"},
        {"all framed but a penalty point too",
         [](SnapshotJudgementTest& t, NPHandlerBase* np) {
             // The three detect points alone would be a capture; the single penalty point at
             // (1000, 600) overrides them.
             t.Target(np, "Frame", t.Framed(3), {t.At(1000, 600)});
         },
         "NPO/Ch1/Window-",
         "NPO/Ch1/Window's Frame :<b> <color=red> has penalty points</color> </b>, discard the picture."},
        {"a penalty in the second target beats a full first",
         [](SnapshotJudgementTest& t, NPHandlerBase* np) {
             t.Target(np, "Frame", t.Framed(3));
             // One framed penalty point out of two is enough. Since the full first target yields
             // no + entry, penalties must be looked for in all of the handler's targets before any
             // detect points are counted.
             t.Target(np, "Edge", {}, {t.Outside(), t.At(100, 100)});
         },
         "NPO/Ch1/Window-", "NPO/Ch1/Window's Edge :<b> <color=red> has penalty points</color>"},
        {"an unframed penalty point changes nothing",
         [](SnapshotJudgementTest& t, NPHandlerBase* np) {
             t.Target(np, "Frame", t.Framed(3), {t.Outside()});
         },
         "NPO/Ch1/Window+", "3 / 3"},
        {"first target full: the second is not examined",
         [](SnapshotJudgementTest& t, NPHandlerBase* np) {
             // A full target ends the search for its handler: the second target would count 0 / 1,
             // yet no - entry for it appears.
             t.Target(np, "Frame", t.Framed(2));
             t.Target(np, "Sill", {t.Outside()});
         },
         "NPO/Ch1/Window+", "NPO/Ch1/Window's Frame : 2 / 2"},
        {"first partial, second full",
         [](SnapshotJudgementTest& t, NPHandlerBase* np) {
             // The first target reaches 1 / 2 and leaves a - entry, then the search goes on and
             // the second adds a + entry. One handler can therefore appear twice in the results,
             // so code reading them must not take the first entry as the verdict.
             t.Target(np, "Frame", {t.Outside(), t.At(900, 500)});
             t.Target(np, "Sill", t.Framed(1));
         },
         "NPO/Ch1/Window-, NPO/Ch1/Window+", "NPO/Ch1/Window's Sill : 1 / 1"},
        {"a target without detect points is captured anywhere",
         [](SnapshotJudgementTest& t, NPHandlerBase* np) { t.Target(np, "Anywhere", {}); }, "NPO/Ch1/Window+",
         "NPO/Ch1/Window's Anywhere : 0 / 0"},
        {"an inactive target does not count",
         [](SnapshotJudgementTest& t, NPHandlerBase* np) {
             // Its point is framed, so only the inactive object keeps it out. The handler is then
             // treated like one with no target at all: no entry, rather than a miss.
             t.Target(np, "Hidden", t.Framed(1))->gameObject()->SetActive(false);
         },
         "", ""},
        {"no target, no entry", [](SnapshotJudgementTest&, NPHandlerBase*) {}, "", ""},
    };
    for (const Case& c : cases) {
        auto* np = Handler("NPO/Ch1/Window");
        c.build(*this, np);
        Engine::LogCapture log;
        EXPECT_EQ(Summary(Detect({np})), c.expected) << c.what;
        // An empty line means that the log is not checked for this case, not that nothing may be
        // logged.
        if (!c.line.empty()) {
            EXPECT_TRUE(log.Contains(c.line)) << c.what << "\n" << testing::PrintToString(log.Messages());
        }
        Engine::Object::Destroy(np->gameObject());
        Engine::World::Get().Tick(0);
    }
}

// Window and vase are fully framed while the door is always a miss. Exposure passes from -2 to 2
// with both ends included, so 2 succeeds and -2.01 fails. Misses are left out of the result, and a
// list holding nothing but misses is judged as scenery, just like an empty one.
TEST_F(SnapshotJudgementTest, TheDemoGraphJudgesPointsExposureAndFocus) {
    auto* window = Handler("NPO/Ch1/Window");
    Target(window, "Frame", Framed(3));
    auto* door = Handler("NPO/Ch1/Door");
    Target(door, "Frame", {Outside()});
    auto* vase = Handler("NPO/Ch1/Vase");
    Target(vase, "Frame", Framed(1));
    PhotographyDetectFSM* fsm = DemoJudge();

    struct Case {
        const char* what;
        std::vector<NPHandlerBase*> handlers;
        float exposure;
        std::string expected;
        std::string line;
    } cases[] = {
        {"framed and exposed", {window, door}, 0, "NP_Contains : NPO/Ch1/Window", ""},
        {"two captured, in handler order",
         {vase, door, window},
         2,
         "NP_Contains : NPO/Ch1/Vase, NPO/Ch1/Window",
         ""},
        {"the same point listed once", {window, window}, 0, "NP_Contains : NPO/Ch1/Window", ""},
        // The raise lists what was captured whatever its type.
        {"framed but too bright",
         {window},
         2.5f,
         "Unknown : NPO/Ch1/Window",
         "曝光值不合格，拍攝失敗。\n目前曝光值：2.5 EV"},
        {"points about but none captured: scenery", {door}, 0, "Scenary_Success : ", ""},
        {"nothing about: scenery", {}, -2, "Scenary_Success : ", "沒有任何物件在判定區內，拍風景"},
        {"scenery at exactly 2", {}, 2, "Scenary_Success : ", ""},
        {"scenery just under -2", {}, -2.01f, "Unknown : ", "曝光值不合格，拍攝失敗。\n目前曝光值：-2.01 EV"},
    };
    for (const Case& c : cases) {
        // Exposure is not among the fields that Context fills; it is read from this camera. The
        // same judge serves all cases, so its graph must be able to run again after each result.
        optical->exposureEV = c.exposure;
        Engine::LogCapture log;
        EXPECT_EQ(Judge(fsm, Context(Detect(c.handlers))), c.expected) << c.what;
        if (!c.line.empty()) {
            EXPECT_TRUE(log.Contains(c.line)) << c.what << "\n" << testing::PrintToString(log.Messages());
        }
    }
}

TEST_F(SnapshotJudgementTest, SceneryFocusComparesTheCentreObjectsDepthWithTheSmoothedFocusDistance) {
    PhotographyDetectFSM* fsm = DemoJudge();
    // The object's depth is compared with this distance: 3.4 is 0.4 away and passes, 3.6 is 0.6
    // away and fails, so the tolerance lies between those two. With nothing at the centre there is
    // no depth to compare and the scenery succeeds.
    optical->cameraData().SetFocusDistance(3.0f);
    auto* box = Engine::GameObject::Create("Rock");
    box->AddComponent<Engine::BoxCollider>();
    struct Case {
        const char* what;
        bool present;
        Vector3 position;
        std::string expected;
    } cases[] = {
        {"nothing at the centre", false, {}, "Scenary_Success : "},
        {"0.4 nearer than focus", true, {0, 0, 3.4f}, "Scenary_Success : "},
        {"off-centre origin, 0.4 deep", true, {0.3f, 0.2f, 3.4f}, "Scenary_Success : "},
        {"0.6 beyond focus", true, {0, 0, 3.6f}, "Unknown : "},
    };
    for (const Case& c : cases) {
        box->SetActive(c.present);
        box->transform()->SetPosition(c.position);
        Engine::World::Get().Tick(0);
        Engine::LogCapture log;
        EXPECT_EQ(Judge(fsm, Context({})), c.expected) << c.what;
        // The message is checked both ways, present in the failing case and absent in the others.
        // "Unknown" alone would not show that focus was the cause, because a bad exposure gives
        // the same result.
        EXPECT_EQ(log.Contains("拍攝風景失敗，沒對焦到"), c.expected == "Unknown : ") << c.what;
    }
}

TEST_F(SnapshotJudgementTest, GraphFaultsAreReportedAndNeverLeaveTheShutterWaiting) {
    PhotographyDetectFSM* fsm = DemoJudge();
    // The demo graph's blackboard has no variable of this name. The error has to leave
    // GetDetectResult itself, since the returned task is dropped and an error kept inside it would
    // go unnoticed.
    fsm->bbContextName = "snapshot";
    try {
        (void)fsm->GetDetectResult(Context({}));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Blackboard doesn't contain snapshot");
    }

    // A path that ends without raising: logged, and the judgement ends as None.
    auto graph = std::make_shared<Engine::NodeGraph::StateMachineGraph>();
    graph->variables = {{"context", Engine::NodeGraph::VariableType::Object, ""},
                        {"isSuccess", Engine::NodeGraph::VariableType::Bool, "false"}};
    // The only state runs a check and has nothing to follow it, so the graph ends with no raise.
    // The variable named "context" has to exist here, or the call would throw as above before the
    // graph got this far.
    graph->states.push_back({"NPs", std::make_shared<NPsCheckAction>(), {}, {}});
    fsm->graph = graph;
    fsm->bbContextName = "context";
    {
        Engine::LogCapture log;
        // Judge also expects the task to be complete, so this covers both the fallback result and
        // the promise that the caller is not left waiting.
        EXPECT_EQ(Judge(fsm, Context({})), "Unknown : ");
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "ended without raising a result"));
    }

    // The trigger records only carry a result.
    DetectResult scenery{ResultType::Scenary_Success, std::nullopt};
    // With no value beside the type, the text ends right after the colon and space.
    EXPECT_EQ(PhotoTriggerEvent_OS(scenery).result.ToString(), "Scenary_Success : ");
    EXPECT_EQ(PhotoTriggerEvent_GameFlow(DetectResult::None()).result.resultType, ResultType::Unknown);

    // A raise under an owner that is not a judge does nothing but say so.
    auto raise = std::make_shared<RaiseDetectResultAction>();
    raise->resultHandle = ResultType::NP_Contains;
    EXPECT_EQ(raise->info(), "Raise NP_Contains");
    auto plain = std::make_shared<Engine::NodeGraph::StateMachineGraph>();
    plain->variables = graph->variables;
    plain->states.push_back({"Raise", raise, {}, {}});
    // A plain GraphOwner runs the same kind of graph but has no pending judgement to hand a result
    // to.
    auto* owner = Engine::GameObject::Create("Plain")->AddComponent<Engine::NodeGraph::GraphOwner>();
    owner->graph = plain;
    Engine::LogCapture log;
    // The raise runs within StartGraph, as no tick comes before the log is checked.
    owner->StartGraph();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Owner is not PhotographyDetectFSM"));
}

}  // namespace
