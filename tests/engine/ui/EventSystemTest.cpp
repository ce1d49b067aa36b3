#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

namespace {
// Two canvases; the upper one (sort order 5) holds a button over the lower one's.
struct TwoCanvases {
    std::vector<std::string> clicks;
    Canvas* lower;
    Canvas* upper;
    Button* lowButton;
    Button* highButton;
    TwoCanvases() {
        MakeEventSystem();
        lower = MakeCanvas("Lower", 0);
        upper = MakeCanvas("Upper", 5);
        lowButton = MakeButton("low", lower->transform(), {100, 100, 200, 200}, &clicks);
        highButton = MakeButton("high", upper->transform(), {150, 150, 200, 200}, &clicks);
    }
};
}  // namespace

TEST(EventSystemTest, TapReachesTheTopmostButtonUnlessSomethingAboveLetsItThroughOrBlocksIt) {
    struct Case {
        const char* name;
        std::function<void(TwoCanvases&)> setup;
        std::vector<std::string> clicks;
    };
    const Case cases[] = {
        {"the higher sort order wins", [](TwoCanvases&) {}, {"high"}},
        {"sort orders swapped", [](TwoCanvases& f) { f.lower->SetSortingOrder(9); }, {"low"}},
        {"a group that blocks no hits lets the tap through",
         [](TwoCanvases& f) { f.upper->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         {"low"}},
        {"a disabled group blocks as usual",
         [](TwoCanvases& f) {
             auto* g = f.upper->gameObject()->AddComponent<CanvasGroup>();
             g->SetBlocksRaycasts(false);
             g->SetEnabled(false);
         },
         {"high"}},
        {"a transparent image on top still blocks",
         [](TwoCanvases& f) {
             MakeImage("veil", f.upper->transform(), {0, 0, 500, 500}, Color(1, 1, 1, 0));
         },
         {}},
        {"a transparent image that is no raycast target does not",
         [](TwoCanvases& f) {
             MakeImage("veil", f.upper->transform(), {0, 0, 500, 500}, Color(1, 1, 1, 0))
                 ->SetRaycastTarget(false);
         },
         {"high"}},
        {"an earlier sibling lies below a later one",
         [](TwoCanvases& f) {
             MakeButton("later", f.upper->transform(), {140, 140, 50, 50}, &f.clicks);
         },
         {"later"}},
        {"a non-interactable top button takes the tap and does nothing",
         [](TwoCanvases& f) { f.highButton->SetInteractable(false); },
         {}},
        {"an inactive top button is not hit",
         [](TwoCanvases& f) { f.highButton->gameObject()->SetActive(false); },
         {"low"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<GameObject> lowerGo, upperGo;
        {
            TwoCanvases f;
            c.setup(f);
            TapAt({160, 160});
            EXPECT_EQ(c.clicks, f.clicks);
            lowerGo = f.lower->gameObject();
            upperGo = f.upper->gameObject();
            Object::Destroy(GameObject::Find("EventSystem"));
            Object::Destroy(lowerGo.get());
            Object::Destroy(upperGo.get());
            Frames();
        }
    }
}

TEST(EventSystemTest, RaycastAllSortsCanvasesThenDepth) {
    TwoCanvases f;
    PointerEventData data;
    data.position = {160, 160};
    std::vector<RaycastResult> hits;
    EventSystem::current()->RaycastAll(data, hits);
    ASSERT_EQ(2u, hits.size());
    EXPECT_EQ("high", hits[0].gameObject->name());
    EXPECT_EQ("low", hits[1].gameObject->name());
    data.position = {120, 120};  // only the lower button
    EventSystem::current()->RaycastAll(data, hits);
    ASSERT_EQ(1u, hits.size());
    EXPECT_EQ("low", hits[0].gameObject->name());
    data.position = {-5, 120};  // off screen
    EventSystem::current()->RaycastAll(data, hits);
    EXPECT_TRUE(hits.empty());
}

// A canvas nested without overrideSorting sorts with the canvas it sits in (a card with its own
// raycaster over a backdrop of the same root), one with overrideSorting by its own order.
TEST(EventSystemTest, ANestedCanvasSortsWithItsParentUnlessItOverrides) {
    TwoCanvases f;
    auto* nested = MakeRect("Card", f.upper->transform(), {0, 0, 400, 400})->AddComponent<Canvas>();
    nested->gameObject()->AddComponent<GraphicRaycaster>();
    MakeImage("card", nested->transform(), {150, 150, 50, 50});
    PointerEventData data;
    data.position = {160, 160};
    std::vector<RaycastResult> hits;
    auto names = [&] {
        EventSystem::current()->RaycastAll(data, hits);
        std::string out;
        for (const RaycastResult& h : hits) out += h.gameObject->name() + " ";
        return out;
    };
    EXPECT_EQ("card high low ", names()) << "order 5 from the upper canvas, drawn after its button";
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(2);
    EXPECT_EQ("high card low ", names());
}

TEST(EventSystemTest, ClickBubblesToTheNearestHandlerAndReleaseElsewhereIsNoClick) {
    TwoCanvases f;
    // A label inside the high button has no click handler of its own.
    MakeImage("label", f.highButton->transform(), {10, 10, 20, 20});
    TapAt({165, 165});
    EXPECT_EQ(std::vector<std::string>{"high"}, f.clicks);

    f.clicks.clear();
    Input::BeginTouch(0, {160, 160});
    Frames();
    Input::MoveTouch(0, {600, 600});
    Frames();
    Input::EndTouch(0);
    Frames();
    EXPECT_TRUE(f.clicks.empty());
}

TEST(EventSystemTest, DragDeliversBeginDragEndToTheDragTargetWithoutAClick) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    std::vector<std::string> log;
    auto* panel = MakeImage("panel", canvas->transform(), {0, 0, 400, 400});
    auto* drag = panel->gameObject()->AddComponent<DragRecorder>();
    drag->log = &log;
    drag->tag = "panel";
    auto* item = MakeImage("item", panel->transform(), {50, 50, 100, 100});
    auto* rec = item->gameObject()->AddComponent<Recorder>();
    rec->log = &log;
    rec->tag = "item";

    Input::BeginTouch(0, {100, 100});
    Input::MoveTouch(0, {104, 100});  // below the 10 px threshold
    Input::MoveTouch(0, {115, 100});
    Input::MoveTouch(0, {130, 100});
    Input::EndTouch(0);
    Frames(5);
    const std::vector<std::string> expected{"item.enter", "item.down",  "panel.begin", "item.up",
                                            "panel.drag", "panel.drag", "panel.end",   "item.exit"};
    EXPECT_EQ(expected, log);
    ASSERT_EQ(2u, drag->deltas.size());
    EXPECT_EQ(Vector2(11, 0), drag->deltas[0]);
    EXPECT_EQ(Vector2(15, 0), drag->deltas[1]);
}

TEST(EventSystemTest, ReleaseOrderIsUpThenClickThenDropThenEndDrag) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    std::vector<std::string> log;
    struct Drop : MonoBehaviour, IDropHandler {
        std::vector<std::string>* log;
        void OnDrop(PointerEventData&) override { log->push_back("target.drop"); }
    };
    auto* target = MakeImage("target", canvas->transform(), {0, 0, 400, 400});
    target->gameObject()->AddComponent<Drop>()->log = &log;
    // One object that handles press, click and drag: a drag of its own keeps the click.
    auto* knob = MakeImage("knob", target->transform(), {50, 50, 100, 100});
    auto* rec = knob->gameObject()->AddComponent<Recorder>();
    rec->log = &log;
    rec->tag = "knob";
    auto* drag = knob->gameObject()->AddComponent<DragRecorder>();
    drag->log = &log;
    drag->tag = "knob";

    Input::BeginTouch(0, {100, 100});
    Input::MoveTouch(0, {120, 100});
    Input::EndTouch(0);
    Frames(3);
    const std::vector<std::string> expected{"knob.enter", "knob.down",   "knob.begin", "knob.drag", "knob.up",
                                            "knob.click", "target.drop", "knob.end",   "knob.exit"};
    EXPECT_EQ(expected, log);
}

TEST(EventSystemTest, MouseHoverEntersAndExitsAlongTheHierarchy) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    std::vector<std::string> log;
    auto* outer = MakeImage("outer", canvas->transform(), {0, 0, 400, 400});
    auto* inner = MakeImage("inner", outer->transform(), {100, 100, 100, 100});
    auto* a = outer->gameObject()->AddComponent<Recorder>();
    a->log = &log;
    a->tag = "outer";
    auto* b = inner->gameObject()->AddComponent<Recorder>();
    b->log = &log;
    b->tag = "inner";
    Input::SetMousePosition({50, 50});
    Input::SetMousePosition({150, 150});
    Input::SetMousePosition({50, 50});
    Input::SetMousePosition({900, 900});
    Frames(4);
    const std::vector<std::string> expected{"outer.enter", "inner.enter", "inner.exit", "outer.exit"};
    EXPECT_EQ(expected, log);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(-1));
}

TEST(EventSystemTest, RightClicksAreClicksOfTheRightButton) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    std::vector<std::string> clicks;
    MakeButton("b", canvas->transform(), {0, 0, 100, 100}, &clicks);
    Input::SetMousePosition({50, 50});
    Input::SetMouseButton(1, true);
    Input::SetMouseButton(1, false);
    Frames(3);
    EXPECT_TRUE(clicks.empty());  // buttons answer the left button only
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);
    Frames(2);
    EXPECT_EQ(std::vector<std::string>{"b"}, clicks);
}

TEST(EventSystemTest, AHandlerThatThrowsIsLoggedAndTheOthersRun) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    struct Thrower : MonoBehaviour, IPointerClickHandler {
        void OnPointerClick(PointerEventData&) override { throw std::runtime_error("boom"); }
    };
    std::vector<std::string> clicks;
    auto* b = MakeButton("b", canvas->transform(), {0, 0, 100, 100}, &clicks);
    b->gameObject()->AddComponent<Thrower>();
    LogCapture logs;
    TapAt({50, 50});
    EXPECT_EQ(std::vector<std::string>{"b"}, clicks);
    EXPECT_TRUE(logs.Contains(LogType::Exception, "boom"));
}

TEST(EventSystemTest, RaycastFollowsEveryMoveOfARectangleAndItsFilters) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Image* img = MakeImage("img", canvas->transform(), {100, 100, 200, 200});
    RectTransform* rt = img->rectTransform();
    auto hitsAt = [img](Vector2 p) {
        PointerEventData data;
        data.position = p;
        std::vector<RaycastResult> hits;
        EventSystem::current()->RaycastAll(data, hits);
        size_t n = 0;
        for (const auto& h : hits) n += h.gameObject.get() == img->gameObject() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(1u, hitsAt({150, 150}));
    EXPECT_EQ(0u, hitsAt({350, 150}));

    rt->SetAnchoredPosition({300, 100});  // moved
    EXPECT_EQ(0u, hitsAt({150, 150}));
    EXPECT_EQ(1u, hitsAt({350, 150}));
    rt->SetSizeDelta({20, 20});  // resized
    EXPECT_EQ(0u, hitsAt({350, 150}));
    EXPECT_EQ(1u, hitsAt({310, 110}));
    rt->SetLocalScale({10, 10, 1});  // scaled: 200 x 200 again
    EXPECT_EQ(1u, hitsAt({350, 150}));
    // Turned a quarter about its bottom-left corner: it now lies to the left of that corner.
    rt->SetLocalScale({1, 1, 1});
    rt->SetSizeDelta({200, 200});
    rt->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(0u, hitsAt({350, 150}));
    EXPECT_EQ(1u, hitsAt({250, 150}));
    // A parent moving moves it too.
    rt->SetLocalRotation(Quaternion::identity());
    auto* holder = MakeRect("holder", canvas->transform(), {0, 0, 10, 10});
    rt->SetParent(holder->transform(), false);
    rt->SetAnchoredPosition({100, 100});
    EXPECT_EQ(1u, hitsAt({150, 150}));
    holder->transform()->SetLocalPosition(holder->transform()->localPosition() + Vector3(500, 0, 0));
    EXPECT_EQ(0u, hitsAt({150, 150}));
    EXPECT_EQ(1u, hitsAt({650, 150}));

    // A canvas group added above it, then told to let hits through.
    auto* group = holder->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(0u, hitsAt({650, 150}));
    group->SetBlocksRaycasts(true);
    EXPECT_EQ(1u, hitsAt({650, 150}));
}
