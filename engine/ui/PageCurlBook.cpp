#include "engine/ui/PageCurlBook.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {
const Engine::RegisterComponent<Engine::PageCurlBook> kPageCurlBookComponent;
}  // namespace

namespace Engine {

void PageCurlBook::Awake() {
    Layout();
}

void PageCurlBook::SetPapers(std::vector<PageCurlPaper> papers) {
    m_papers = std::move(papers);
    m_currentPaper = std::clamp(m_currentPaper, 0, static_cast<int>(m_papers.size()));
    Layout();
}

void PageCurlBook::SetCurrentPaper(int paper) {
    m_currentPaper = std::clamp(paper, 0, static_cast<int>(m_papers.size()));
    Layout();
}

void PageCurlBook::DragRightPageToPoint(int pointerId) {
    if (!m_interactable || m_dragging || m_turn.active) return;
    if (m_currentPaper >= static_cast<int>(m_papers.size())) return;
    m_dragging = true;
    m_dragForward = true;
    m_pointerId = pointerId;
    m_progress = 0;
    FollowPointer();
}

void PageCurlBook::DragLeftPageToPoint(int pointerId) {
    if (!m_interactable || m_dragging || m_turn.active) return;
    if (m_currentPaper <= 0) return;
    m_dragging = true;
    m_dragForward = false;
    m_pointerId = pointerId;
    m_progress = 0;
    FollowPointer();
}

void PageCurlBook::ReleasePage(std::function<void()> onFlip, std::function<void()> onFlipped) {
    if (!m_interactable || !m_dragging) return;
    FollowPointer();
    m_dragging = false;
    m_pointerId = -1;
    m_turn = Turn{};
    m_turn.active = true;
    m_turn.forward = m_dragForward;
    m_turn.from = m_progress;
    if (m_progress < 0.5f) {
        // Nearer where it was taken from: back it goes, nothing changes.
        m_turn.to = 0;
        m_turn.time = m_releaseTime * 2 * m_progress;
    } else {
        m_turn.to = 1;
        m_turn.time = m_releaseTime * 2 * (1 - m_progress);
        m_turn.done = std::move(onFlipped);
        if (onFlip) onFlip();
    }
    if (m_turn.time <= 0) EndTurn();
}

bool PageCurlBook::TurnPage(float time, PageCurlDirection direction, std::function<void()> onComplete) {
    const bool forward = direction == PageCurlDirection::RightToLeft;
    if (m_dragging) return false;
    if (forward ? m_currentPaper >= static_cast<int>(m_papers.size()) : m_currentPaper <= 0) return false;
    // A turn still settling is finished first, so requested turns never overlap.
    if (m_turn.active) EndTurn();
    if (forward ? m_currentPaper >= static_cast<int>(m_papers.size()) : m_currentPaper <= 0) return false;
    m_turn = Turn{};
    m_turn.active = true;
    m_turn.forward = forward;
    m_turn.time = std::max(0.0f, time);
    m_turn.done = std::move(onComplete);
    m_progress = 0;
    if (m_turn.time <= 0)
        EndTurn();
    else
        Layout();
    return true;
}

void PageCurlBook::Update() {
    if (m_dragging) {
        FollowPointer();
        return;
    }
    if (!m_turn.active) return;
    m_turn.elapsed += Time::deltaTime();
    const float f = m_turn.time > 0 ? std::min(1.0f, m_turn.elapsed / m_turn.time) : 1.0f;
    m_progress = m_turn.from + (m_turn.to - m_turn.from) * f;
    if (f >= 1)
        EndTurn();
    else
        Layout();
}

void PageCurlBook::EndTurn() {
    const bool turned = m_turn.to >= 1;
    if (turned) m_currentPaper += m_turn.forward ? 1 : -1;
    m_currentPaper = std::clamp(m_currentPaper, 0, static_cast<int>(m_papers.size()));
    auto done = std::move(m_turn.done);
    m_turn = Turn{};
    m_progress = 0;
    Layout();
    if (turned && done) done();
}

bool PageCurlBook::PointerX(float& localX) const {
    Vector2 screen;
    bool found = false;
    for (const Touch& t : Input::touches())
        if (t.fingerId == m_pointerId) {
            screen = t.position;
            found = true;
        }
    if (!found && m_pointerId < 0 && Input::mousePresent()) {
        const Vector3 m = Input::mousePosition();
        screen = {m.x, m.y};
        found = true;
    }
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!found || !rt) return false;
    const IEventCamera* cam = nullptr;
    if (Canvas* canvas = GetComponentInParent<Canvas>())
        if (Canvas* root = canvas->rootCanvas(); root && root->renderMode() != RenderMode::ScreenSpaceOverlay)
            cam = root->worldCamera();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screen, cam, local)) return false;
    const Rect r = rt->rect();
    localX = local.x - (r.x + r.width * 0.5f);
    return true;
}

void PageCurlBook::FollowPointer() {
    float x = 0;
    if (PointerX(x)) {
        auto* rt = dynamic_cast<RectTransform*>(transform());
        const float half = rt ? rt->rect().width * 0.5f : 0;
        if (half > 0) {
            // The right page's edge at the right side is 0, laid on the left side 1.
            const float p = m_dragForward ? (half - x) / (2 * half) : (x + half) / (2 * half);
            m_progress = std::clamp(p, 0.0f, 1.0f);
        }
    }
    Layout();
}

void PageCurlBook::Show(GameObject* page, bool front, float scaleX, bool onTop) {
    if (!page) return;
    page->SetActive(true);
    Transform* t = page->transform();
    if (auto* rt = dynamic_cast<RectTransform*>(t); rt && t->parent() == transform()) {
        auto* own = dynamic_cast<RectTransform*>(transform());
        const float half = own ? own->rect().width * 0.5f : 0;
        rt->SetAnchorMin({0.5f, 0});
        rt->SetAnchorMax({0.5f, 1});
        rt->SetPivot({front ? 0.0f : 1.0f, 0.5f});
        rt->SetSizeDelta({half, 0});
        rt->SetAnchoredPosition({0, 0});
    }
    Vector3 s = t->localScale();
    s.x = scaleX;
    t->SetLocalScale(s);
    if (onTop) t->SetAsLastSibling();
}

void PageCurlBook::Layout() {
    const int n = static_cast<int>(m_papers.size());
    auto front = [&](int i) -> GameObject* { return i >= 0 && i < n ? m_papers[i].Front.get() : nullptr; };
    auto back = [&](int i) -> GameObject* { return i >= 0 && i < n ? m_papers[i].Back.get() : nullptr; };
    for (const PageCurlPaper& p : m_papers) {
        if (GameObject* g = p.Front.get()) g->SetActive(false);
        if (GameObject* g = p.Back.get()) g->SetActive(false);
    }
    const int c = m_currentPaper;
    const bool moving = m_dragging || m_turn.active;
    const bool forward = m_dragging ? m_dragForward : m_turn.forward;
    if (!moving) {
        Show(back(c - 1), false, 1, false);
        Show(front(c), true, 1, false);
        return;
    }
    // Both sides of the leaf on the move stay active (one of them at no width), so the page a
    // pointer holds keeps receiving that pointer's events until it lets go.
    const float p = m_progress;
    const float going = std::max(0.0f, 1 - 2 * p);
    const float coming = std::max(0.0f, 2 * p - 1);
    if (forward) {
        Show(back(c - 1), false, 1, false);
        Show(front(c + 1), true, 1, false);
        Show(back(c), false, coming, true);
        Show(front(c), true, going, true);
    } else {
        Show(front(c), true, 1, false);
        Show(back(c - 2), false, 1, false);
        Show(front(c - 1), true, coming, true);
        Show(back(c - 1), false, going, true);
    }
}

void PageCurlBook::Reflect(TypeBuilder<PageCurlBook>& t) {
    t.Field("papers", &PageCurlBook::m_papers);
    t.Field("currentPaper", &PageCurlBook::m_currentPaper);
    t.Field("interactable", &PageCurlBook::m_interactable);
    t.Field("releaseTime", &PageCurlBook::m_releaseTime);
}

}  // namespace Engine
