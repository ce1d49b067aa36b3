/*
 * Scene-building helpers and event recorders that let a test drive the UI and then compare what
 * happened as plain strings. A test makes an event system and a canvas, hangs rectangles, images
 * or buttons under the canvas's transform, then injects input and runs frames through the World
 * singleton. Results come back through string vectors the test owns: buttons append their name,
 * recorders append "tag.event". Those vectors are held by raw pointer, so they have to outlive the
 * objects writing to them.
 */
#pragma once
// Builders for small UI scenes: an event system, canvases, images and buttons placed in screen
// pixels, and taps and drags injected through the input piece.
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/loop/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/StandaloneInputModule.h"

namespace UiTest {

using namespace Engine;

inline std::string BundledFontPath() {
    return std::string(TARN_SOURCE_DIR) + "/content/fonts/DejaVuSans.ttf";
}

inline EventSystem* MakeEventSystem() {
    auto* go = GameObject::Create("EventSystem");
    auto* es = go->AddComponent<EventSystem>();
    go->AddComponent<StandaloneInputModule>();
    return es;
}

// Created with a RectTransform so that children can be laid out against it; the GraphicRaycaster
// is what lets pointer events find the graphics on this canvas.
inline Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    auto* go = GameObject::Create<RectTransform>(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    go->AddComponent<GraphicRaycaster>();
    return canvas;
}

// A child of `parent` covering the screen-pixel rectangle r (parent anchored at the screen's
// bottom-left corner, as a root canvas is).
inline GameObject* MakeRect(const std::string& name, Transform* parent, Rect r) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    // With both anchors on the parent's corner the size delta is the actual size, and with the
    // pivot at zero the anchored position is the lower-left corner. A rect with x 10, y 20, width
    // 100, height 50 therefore spans 10 to 110 across and 20 to 70 up. Under a nested parent these
    // are offsets from that parent's corner, not screen pixels.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({r.width, r.height});
    rt->SetAnchoredPosition({r.x, r.y});
    return go;
}

inline Image* MakeImage(const std::string& name, Transform* parent, Rect r, Color c = Color::white()) {
    auto* img = MakeRect(name, parent, r)->AddComponent<Image>();
    img->SetColor(c);
    return img;
}

inline Button* MakeButton(const std::string& name, Transform* parent, Rect r,
                          std::vector<std::string>* clicks) {
    auto* img = MakeImage(name, parent, r);
    auto* b = img->gameObject()->AddComponent<Button>();
    b->SetTargetGraphic(img);
    // Passing null gives a button without a listener. Otherwise the lambda copies the name but
    // keeps only the pointer to the vector.
    if (clicks) {
        static const char key = 0;
        b->onClick().AddListener(Callback<>::Make(b, &key, [clicks, name] { clicks->push_back(name); }));
    }
    return b;
}

// Records the pointer events one object receives, in order.
class Recorder : public MonoBehaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    // May stay null, in which case events are handled but not recorded.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Note(const char* what) {
        if (log) log->push_back(tag + "." + what);
    }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

class DragRecorder : public MonoBehaviour,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    // Must be set before the first drag event, since the handlers write through it without a null
    // check.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    // One entry per ".drag" line in the log, in the same order.
    std::vector<Vector2> deltas;
    void OnBeginDrag(PointerEventData&) override { log->push_back(tag + ".begin"); }
    void OnDrag(PointerEventData& e) override {
        log->push_back(tag + ".drag");
        deltas.push_back(e.delta);
    }
    void OnEndDrag(PointerEventData&) override { log->push_back(tag + ".end"); }
};

inline void Frames(int n = 1) {
    World::Get().RunFrames(n);
}

// A tap: down on one frame, up on the next.
inline void TapAt(Vector2 p) {
    // This only injects the touch; the two frames that follow deliver the press and then the
    // release.
    Input::Tap(p);
    Frames(2);
}

}  // namespace UiTest
