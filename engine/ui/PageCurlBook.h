#pragma once
// A book of papers on a UI rect that turns its pages by hand or on request. Each paper has an
// optional front page (shown on the right) and back page (shown on the left); current paper c
// (0 up to the paper count) opens the spread of the back of paper c - 1 and the front of
// paper c. Pages are objects under the book: the book lays each shown page over its half of
// the rect with its pivot on the spine and hides the others.
//
// The curl is drawn as a squeeze across the spine: a page turning forward narrows toward the
// spine (local x scale 1 to 0) over the first half of the turn while the next front shows
// beneath it, then its back widens out on the left (0 to 1) over the second half; a backward
// turn is the mirror. The turning leaf is drawn above the spread, and both its sides stay
// active while it moves (the hidden one at no width). Drags follow the pointer's
// position across the rect; turns and the fall-back after a release run on the frame loop.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

struct PageCurlPaper {
    Ref<GameObject> Front;
    Ref<GameObject> Back;

    static void Reflect(TypeBuilder<PageCurlPaper>& t) {
        t.Field("Front", &PageCurlPaper::Front);
        t.Field("Back", &PageCurlPaper::Back);
    }
};

enum class PageCurlDirection { RightToLeft = 0, LeftToRight = 1 };

class PageCurlBook : public MonoBehaviour {
public:
    const std::vector<PageCurlPaper>& papers() const { return m_papers; }
    void SetPapers(std::vector<PageCurlPaper> papers);
    int currentPaper() const { return m_currentPaper; }
    // Jumps to the spread at once, clamped to 0 .. paper count.
    void SetCurrentPaper(int paper);
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool on) { m_interactable = on; }
    // A page is held by a pointer.
    bool pageDragging() const { return m_dragging; }
    // A turn (requested, or finishing or falling back after a release) is under way.
    bool isTurning() const { return m_turn.active; }
    // How far the leaf on the move has turned, 0 to 1 (0 when none moves).
    float turnProgress() const { return m_progress; }

    // The right page (forward) or the left page (backward) follows the pointer from now on;
    // ignored while not interactable, while a page is held or turning, or with no page there.
    void DragRightPageToPoint(int pointerId);
    void DragLeftPageToPoint(int pointerId);
    // Lets the held page go: nearer the side it came from it falls back and neither callback
    // runs; otherwise onFlip runs at once and onFlipped once the turn has ended and the
    // current paper has changed. Ignored while not interactable or with no page held.
    void ReleasePage(std::function<void()> onFlip, std::function<void()> onFlipped);
    // One page turn over `time` seconds; the current paper moves by one, then onComplete runs.
    // Refused (onComplete not run) while a page is held or with no page to turn that way; a
    // turn still running is finished at once first.
    bool TurnPage(float time, PageCurlDirection direction, std::function<void()> onComplete);

    void Awake() override;
    void Update() override;

    static void Reflect(TypeBuilder<PageCurlBook>& t);

private:
    struct Turn {
        bool active = false;
        bool forward = true;
        float from = 0;  // progress at its start
        float to = 1;    // 1: the page turns over; 0: it falls back
        float time = 0;
        float elapsed = 0;
        std::function<void()> done;
    };

    bool PointerX(float& localX) const;
    void FollowPointer();
    void EndTurn();
    void Layout();
    void Show(GameObject* page, bool front, float scaleX, bool onTop);

    std::vector<PageCurlPaper> m_papers;
    int m_currentPaper = 0;
    bool m_interactable = true;
    bool m_dragging = false;
    bool m_dragForward = true;
    int m_pointerId = -1;
    float m_progress = 0;
    // Seconds a released page takes for a whole half of a turn.
    float m_releaseTime = 0.3f;
    Turn m_turn;
};

}  // namespace Engine
