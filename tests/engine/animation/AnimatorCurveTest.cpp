/*
 * Checks how the curves of an animator state reach the objects under the animator. A curve names
 * its target by a path from the animator's object, a type and a property; each frame the World
 * steps the animator, which settles the current state, calls due events and then writes the curves
 * at the state's time. The tests build a small panel or a canvas, run frames of 0.125 s and read
 * the values back from the components. Cases that share one test destroy their objects and run a
 * zero-time frame before the next begins.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/loop/World.h"
#include "engine/reflection/JsonUtility.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/RawImage.h"
#include "tests/AnimatorFixtures.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace TarnTest;

namespace {

AnimatorStateCurve Curve(std::string path, std::string type, std::string property, std::vector<Keyframe> keys) {
    return {std::move(path), std::move(type), std::move(property), std::move(keys)};
}

// Takes the state by value and hands the copy back, so a call can wrap State(...) directly inside
// a layer's list.
AnimatorState WithCurves(AnimatorState s, std::vector<AnimatorStateCurve> curves) {
    s.curves = std::move(curves);
    return s;
}

// A panel under the animator's object: a rect with a canvas group and an image, and a label
// (a raw image) under it.
struct Panel {
    // These are plain pointers that Panel does not release, so a test that builds several panels
    // destroys root itself. The animator sits on root, which makes its curve paths "" for root,
    // "Panel" for the middle object and "Panel/Label" for the label.
    GameObject* root;
    RectTransform* panel;
    CanvasGroup* group;
    Image* image;
    RawImage* label;
    Panel() {
        root = GameObject::Create<RectTransform>("ui");
        auto* go = GameObject::Create<RectTransform>("Panel", root->transform());
        panel = static_cast<RectTransform*>(go->transform());
        group = go->AddComponent<CanvasGroup>();
        image = go->AddComponent<Image>();
        label = GameObject::Create<RectTransform>("Label", go->transform())->AddComponent<RawImage>();
    }
};

// Shared by the whole test program, so a test that reads it clears it first.
std::vector<std::string> g_seen;

// Notes the panel's alpha when an event reaches it.
struct AlphaProbe : MonoBehaviour {
    Ref<CanvasGroup> group;
    void Note(const std::string& tag) { g_seen.push_back(Format("{0} {1}", tag, group->alpha())); }
    // Events carry their function as a string, so Note has to be registered under that name for
    // the animator to reach it. The AutoRegister object below does this before any test runs.
    static void Reflect(TypeBuilder<AlphaProbe>& t) { t.Method("Note", &AlphaProbe::Note); }
};
inline const AutoRegister<AlphaProbe> kAlphaProbeType;

}  // namespace

TEST(AnimatorCurveTest, EachKindOfPropertyFollowsItsCurve) {
    struct Case {
        const char* path;
        const char* type;
        const char* property;
        float value;
        std::function<float(const Panel&)> read;
    };
    // Each value differs from what a fresh object holds, so a curve that wrote nothing would fail
    // its case. Several rows name a base type: Transform finds the RectTransform and Graphic finds
    // the Image. For blocksRaycasts, 0.4 is under the threshold and writes false, and the reader
    // turns false back into 0.4 so that the common comparison holds.
    const Case cases[] = {
        {"", "RectTransform", "anchoredPosition.x", 40,
         [](const Panel& p) { return static_cast<RectTransform*>(p.root->transform())->anchoredPosition().x; }},
        {"Panel", "RectTransform", "anchoredPosition.y", -300, [](const Panel& p) { return p.panel->anchoredPosition().y; }},
        {"Panel", "Transform", "localPosition.z", 2, [](const Panel& p) { return p.panel->localPosition().z; }},
        {"Panel", "Transform", "localScale.x", 0.5f, [](const Panel& p) { return p.panel->localScale().x; }},
        {"Panel", "RectTransform", "localScale.y", 0, [](const Panel& p) { return p.panel->localScale().y; }},
        {"Panel", "CanvasGroup", "alpha", 0.25f, [](const Panel& p) { return p.group->alpha(); }},
        {"Panel", "CanvasGroup", "interactable", 0, [](const Panel& p) { return p.group->interactable() ? 1.0f : 0.0f; }},
        // A bool is true from 0.5 up.
        {"Panel", "CanvasGroup", "blocksRaycasts", 0.4f,
         [](const Panel& p) { return p.group->blocksRaycasts() ? 1.0f : 0.4f; }},
        {"Panel", "Image", "color.a", 0.5f, [](const Panel& p) { return p.image->color().a; }},
        {"Panel", "Graphic", "color.r", 0.2f, [](const Panel& p) { return p.image->color().r; }},
        {"Panel/Label", "RawImage", "raycastTarget", 0, [](const Panel& p) { return p.label->raycastTarget() ? 1.0f : 0.0f; }},
        {"Panel/Label", "GameObject", "active", 0,
         [](const Panel& p) { return p.label->gameObject()->activeSelf() ? 1.0f : 0.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("{0}.{1}", c.type, c.property));
        Panel p;
        // A single key makes the curve constant, so the result does not depend on how far the
        // state has run.
        AddAnimator(p.root, Controller({Layer("Base Layer", {WithCurves(State("Hold", 1, true),
                                                                         {Curve(c.path, c.type, c.property,
                                                                                {{0, c.value}})})})}));
        World::Get().Tick(kFrame);
        EXPECT_FLOAT_EQ(c.value, c.read(p));
        Object::Destroy(p.root);
        // Gives the loop a frame to drop the destroyed panel without moving time on, so the next
        // case starts with its own animator alone.
        World::Get().Tick(0);
    }
}

TEST(AnimatorCurveTest, ALoopingStateReplaysItsCurvesAndAnotherHoldsItsEnd) {
    const AnimationCurve ramp = AnimationCurve::Linear(0, 0, 1, 1);
    struct Case {
        bool loop;
        float speed;
        int frames;
        float alpha;
    };
    // A default state starts at 0 and already moves in its first frame, so 4 frames give 0.5 s.
    // Ten frames give 1.25 s: the looping state wraps to 0.25 on the ramp, while the other is held
    // at the last key. At speed 2, 5 frames of 0.125 s also make 1.25 s.
    const Case cases[] = {
        {true, 1, 4, 0.5f},  {true, 1, 10, 0.25f},   // into the second run
        {false, 1, 4, 0.5f}, {false, 1, 10, 1.0f},  // held at the end
        {true, 2, 5, 0.25f},                        // 1.25 s of the state's time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("loop {0}, speed {1}, {2} frames", c.loop, c.speed, c.frames));
        Panel p;
        AnimatorState s = WithCurves(State("Fade", 1, c.loop), {Curve("Panel", "CanvasGroup", "alpha", ramp.keys())});
        s.speed = c.speed;
        AddAnimator(p.root, Controller({Layer("Base Layer", {s})}));
        World::Get().RunFrames(c.frames, kFrame);
        EXPECT_FLOAT_EQ(c.alpha, p.group->alpha());
        Object::Destroy(p.root);
        World::Get().Tick(0);
    }
}

TEST(AnimatorCurveTest, TheStateEnteredByATransitionOrPlayWritesInThatFrame) {
    Panel p;
    auto c = Controller({Layer("Base Layer",
                               {WithCurves(State("Hidden", 1, true), {Curve("Panel", "CanvasGroup", "alpha", {{0, 0}})}),
                                WithCurves(State("Shown", 1, true), {Curve("Panel", "CanvasGroup", "alpha", {{0, 1}})}),
                                WithCurves(State("Fade", 1), {Curve("Panel", "CanvasGroup", "alpha",
                                                                    AnimationCurve::Linear(0, 1, 1, 0).keys())})})},
                        {Parameter("Show", AnimatorControllerParameterType::Bool)});
    AnimatorStateTransition show;
    show.from = "Hidden";
    show.to = "Shown";
    show.conditions.push_back({"Show", AnimatorConditionMode::If, 0});
    // The transition leaves from Hidden alone, so Show can stay true later without pulling the
    // animator out of Fade.
    c->layers[0].transitions.push_back(show);
    auto* a = AddAnimator(p.root, c);
    World::Get().Tick(kFrame);
    EXPECT_EQ(0, p.group->alpha());
    a->SetBool("Show", true);
    World::Get().Tick(kFrame);
    EXPECT_EQ(1, p.group->alpha());
    // Fade falls from 1 to 0 over one second, so a start at 0.75 writes 0.25. The frame that
    // carries out the request adds no time of its own; otherwise the value would be 0.125 already.
    a->Play("Fade", 0, 0.75f);
    World::Get().Tick(kFrame);
    EXPECT_FLOAT_EQ(0.25f, p.group->alpha());
    // A value another writer set stays until the state writes again, and is then overwritten.
    p.group->SetAlpha(0.9f);
    EXPECT_FLOAT_EQ(0.9f, p.group->alpha());
    // One more frame brings Fade to 0.875, where the falling line stands at 0.125.
    World::Get().Tick(kFrame);
    EXPECT_FLOAT_EQ(0.125f, p.group->alpha());
}

TEST(AnimatorCurveTest, EventsStillComeInOrderAndTheCurvesAreWrittenAfterThem) {
    g_seen.clear();
    Panel p;
    p.root->AddComponent<AlphaProbe>()->group = p.group;
    // The events are listed with the later one first, so the order seen below also shows that they
    // are called by time and not by position in the list.
    AddAnimator(p.root,
                Controller({Layer("Base Layer", {WithCurves(State("Pulse", 1, true,
                                                                  {Event(0.5f, "Note", "b"), Event(0.25f, "Note", "a")}),
                                                            {Curve("Panel", "CanvasGroup", "alpha",
                                                                   AnimationCurve::Linear(0, 0, 1, 1).keys())})})}));
    // The state reaches 0.25 s in frame 2, when alpha still holds the 0.125 of frame 1, and 0.5 s
    // in frame 4, when it holds 0.375. After the wrap at 1 s, frames 10 and 12 repeat this. The
    // last frame then writes 0.5 after its event, which is the alpha checked at the end.
    World::Get().RunFrames(12, kFrame);  // 1.5 s: a, b, then again in the second run
    // Each event sees what the previous frame wrote.
    EXPECT_EQ((std::vector<std::string>{"a 0.125", "b 0.375", "a 0.125", "b 0.375"}), g_seen);
    EXPECT_FLOAT_EQ(0.5f, p.group->alpha());
}

TEST(AnimatorCurveTest, ReadFromJsonWithBadCurvesLoggedOnceAndSkipped) {
    auto controller = std::make_shared<AnimatorController>();
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(R"({"layers": [{"states": [{"name": "Hide", "length": 1, "loop": true,
        "curves": [{"path": "Panel", "type": "CanvasGroup", "property": "glow", "keys": [{"time": 0, "value": 1}]},
                   {"path": "Gone", "type": "CanvasGroup", "property": "alpha", "keys": [{"time": 0, "value": 0}]},
                   {"path": "Panel", "type": "CanvasGroup", "property": "alpha",
                    "keys": [{"time": 1, "value": 1}, {"time": 0, "value": 0, "outTangent": 1}]}]}]}]})",
                                               *controller));
    // Reading keeps all three curves; whether a property is known is judged when an animator takes
    // the controller, and whether the target exists when frames run.
    ASSERT_EQ(3u, controller->layers[0].states[0].curves.size());
    // Capture has to begin before AddAnimator, because the unknown property is reported during
    // that call.
    LogCapture log;
    Panel p;
    AddAnimator(p.root, controller);
    EXPECT_TRUE(log.Contains(LogType::Warning, "state 'Hide' has a curve for the unknown property 'CanvasGroup.glow'; it is ignored."));
    log.Clear();
    World::Get().RunFrames(3, kFrame);
    // Comparing the whole list pins the count: three frames with the target missing give one
    // warning, not three.
    EXPECT_EQ(std::vector<std::string>{"AnimatorController: state 'Hide' animates 'CanvasGroup.alpha' of 'Gone', which "
                                       "is not there; the curve is skipped."},
              log.Messages(LogType::Warning));
    // The keys are given with time 1 first. After 0.375 s a sorted curve is on its way from 0 to
    // 1, so the value must lie strictly between them; the exact shape is left open.
    EXPECT_GT(p.group->alpha(), 0);  // keys sorted by time
    EXPECT_LT(p.group->alpha(), 1);

    // An object that turns up later is found at the next change of the hierarchy.
    auto* gone = GameObject::Create<RectTransform>("Gone", p.root->transform())->AddComponent<CanvasGroup>();
    // The curve that was skipped is picked up again in this frame, without assigning the
    // controller anew.
    World::Get().Tick(kFrame);
    EXPECT_EQ(0, gone->alpha());
}

// What a hidden state means for the pointer: a panel slid off screen with its group blocking no
// hits is not reached by a tap at its place; shown again, it is.
TEST(AnimatorCurveTest, AHiddenPanelTakesNoTap) {
    using namespace UiTest;
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    std::vector<std::string> clicks;
    GameObject* bar = MakeRect("Bar", canvas->transform(), {100, 0, 400, 100});
    bar->AddComponent<CanvasGroup>();
    MakeButton("Toggle", bar->transform(), {10, 10, 80, 80}, &clicks);
    // Hidden is the first state and no default is named, so the bar starts in it. All four curves
    // have an empty path and so act on the bar, while the button below it follows through its
    // parent.
    auto hidden = WithCurves(State("Hidden", 1, true), {Curve("", "RectTransform", "anchoredPosition.y", {{0, -200}}),
                                                        Curve("", "CanvasGroup", "alpha", {{0, 0}}),
                                                        Curve("", "CanvasGroup", "blocksRaycasts", {{0, 0}}),
                                                        Curve("", "CanvasGroup", "interactable", {{0, 0}})});
    auto shown = WithCurves(State("Shown", 1, true), {Curve("", "RectTransform", "anchoredPosition.y", {{0, 0}}),
                                                      Curve("", "CanvasGroup", "alpha", {{0, 1}}),
                                                      Curve("", "CanvasGroup", "blocksRaycasts", {{0, 1}}),
                                                      Curve("", "CanvasGroup", "interactable", {{0, 1}})});
    auto* a = AddAnimator(bar, Controller({Layer("Base Layer", {hidden, shown})}));
    Frames();
    // With the bar at its shown place, the button covers x 110 to 190 and y 10 to 90, so this
    // point is its centre. The same point is tapped in both states, and just the state differs.
    TapAt({150, 50});
    EXPECT_TRUE(clicks.empty());
    a->Play("Shown");
    // Play is a request that waits for the next evaluation, so frames have to run before the
    // second tap can find the bar shown.
    Frames();
    TapAt({150, 50});
    EXPECT_EQ(std::vector<std::string>{"Toggle"}, clicks);
}
