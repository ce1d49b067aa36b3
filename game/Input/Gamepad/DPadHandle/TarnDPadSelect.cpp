/*
 * Picks a selection from a list of raw target pointers, by d-pad direction or by what lies under
 * the pointer. The searches and moves first call DropDestroyed, because the list does not own its
 * targets and one may have gone since the last call. A press sorts the targets by distance, keeps
 * those on the pressed side and warps the pointer to the winner; the next Tick then finds the
 * selection again from the pointer. Sorting, side filter and pointer search are shared by the two
 * search methods, which differ in whether target sizes count.
 */
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/input/Mouse.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/rx/UpdateAsObservable.h"
#include "game/Input/Gamepad/DPadHandle/DPadSelectingHelper.h"
#include "game/Input/InputManager.h"
#include "game/Input/ViewState.h"
#include "game/UI/Gamepad/UIGamepadButton.h"

namespace Tarn::Inputs {

using Engine::Vector2;

namespace {
float Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

// Open intervals (touching ends do not count).
bool Overlaps(float aMin, float aMax, float bMin, float bMax) {
    return aMin < bMax && bMin < aMax;
}

// The selectable under the pointer among everything a ray from the view camera hits.
template <class T>
T* NearestHit(Vector2 p) {
    Engine::Camera* camera = ViewState::ActiveCamera();
    if (!camera) return nullptr;
    T* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& hit : Engine::Physics2D::GetRayIntersectionAll(camera->ScreenPointToRay(p))) {
        if (!hit.collider) continue;
        T* s = hit.collider->gameObject()->template GetComponent<T>();
        if (!s) continue;
        float d = Distance(s->GetScreenPosition(), p);
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    return best;
}
}  // namespace

TarnDPadSelect::TarnDPadSelect(Engine::MonoBehaviour* entity, const std::vector<ITarnSelectable*>& targets,
                               ITarnSelectable* defaultTarget)
    : _default(defaultTarget), _selectTargets(targets) {
    for (ITarnSelectable* t : _selectTargets) {
        std::optional<std::weak_ptr<Engine::ObjState>> life;
        // A UIGamepadButton is watched through the component it wraps, other targets through their
        // own object state. A target with neither gets an empty entry and is never dropped.
        if (auto* button = dynamic_cast<UI::UIGamepadButton*>(t)) {
            if (Engine::MonoBehaviour* wrapped = button->button.get()) life = wrapped->State();
        } else if (auto* object = dynamic_cast<Engine::Object*>(t)) {
            life = object->State();
        }
        // Pushed even when empty, so that index i means the same target in both vectors.
        _watched.push_back(life);
    }
    if (entity) {
        auto tick = [this](Engine::Rx::Unit) { Tick(); };
        // The callback holds a bare this, so the subscription is also kept here for Dispose to end
        // when the selector goes before the entity.
        _disposables.push_back(Engine::Rx::UpdateAsObservable(entity).Subscribe(tick).AddTo(entity));
    }
}

TarnDPadSelect::~TarnDPadSelect() {
    // Inside a destructor the call resolves to this class's Dispose; an override in a derived
    // class does not run here.
    Dispose();
}

void TarnDPadSelect::Dispose() {
    for (auto& s : _disposables) s.Dispose();
    _disposables.clear();
}

void TarnDPadSelect::DropDestroyed() {
    // Runs from the back so that an erase does not shift entries still to be visited: with three
    // targets it visits 2, 1, 0, and erasing 1 leaves 0 in place.
    for (size_t i = _selectTargets.size(); i-- > 0;) {
        if (!_watched[i]) continue;
        auto s = _watched[i]->lock();
        // Either sign means destroyed: the state has expired, or it still exists but is marked not
        // alive.
        if (s && s->alive) continue;
        if (selecting == _selectTargets[i]) selecting = nullptr;
        if (_default == _selectTargets[i]) _default = nullptr;
        _selectTargets.erase(_selectTargets.begin() + static_cast<std::ptrdiff_t>(i));
        _watched.erase(_watched.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::vector<ITarnSelectable*> TarnDPadSelect::SortedFrom(Vector2 from) const {
    std::vector<ITarnSelectable*> sorted = _selectTargets;
    // A stable sort, so equally distant targets keep their list order and the earlier one wins.
    std::stable_sort(sorted.begin(), sorted.end(), [from](ITarnSelectable* a, ITarnSelectable* b) {
        return Distance(a->GetScreenPosition(), from) < Distance(b->GetScreenPosition(), from);
    });
    return sorted;
}

// Strictly on the pressed side, by centres; a zero vector counts as up.
std::vector<ITarnSelectable*> TarnDPadSelect::OnSide(const std::vector<ITarnSelectable*>& sorted,
                                                     Vector2 vec) const {
    // Needs a non-null selection; both callers check that first.
    const Vector2 s = selecting->GetScreenPosition();
    std::vector<ITarnSelectable*> out;
    for (ITarnSelectable* t : sorted) {
        const Vector2 c = t->GetScreenPosition();
        // A non-zero x decides alone, so (1, -1) means right. The strict comparisons also leave
        // out the selection itself and targets level with it.
        bool keep = vec.x != 0 ? (vec.x < 0 ? c.x < s.x : c.x > s.x) : (vec.y < 0 ? c.y < s.y : c.y > s.y);
        if (keep) out.push_back(t);
    }
    return out;
}

ITarnSelectable* TarnDPadSelect::NearestToPointer() const {
    // Measures from the position stored by the last Tick, not the live pointer, and without the
    // allowDistance limit.
    auto sorted = SortedFrom(_lastMousePosition);
    return sorted.empty() ? nullptr : sorted.front();
}

ITarnSelectable* TarnDPadSelect::GetNeareastByDistanceMethod(Vector2 vec) {
    DropDestroyed();
    // A zero vector falls through to the pointer search here, whereas the size-aware method treats
    // it as up.
    if (selecting && vec.sqrMagnitude() != 0) {
        auto side = OnSide(SortedFrom(selecting->GetScreenPosition()), vec);
        // With nothing on that side the selection stays, so a press at the edge does not lose it.
        return side.empty() ? selecting : side.front();
    }
    return NearestToPointer();
}

ITarnSelectable* TarnDPadSelect::GetNeareastByDistanceAndSizeMethod(Vector2 vec) {
    DropDestroyed();
    if (!selecting) return NearestToPointer();
    const Vector2 c = selecting->GetScreenPosition(), size = selecting->Size();
    const float x = c.x, y = c.y, w = size.x, h = size.y;
    // Long enough to make the band open-ended in the pressed direction.
    constexpr float far = 100000;
    float hMin, hMax, vMin, vMax;
    // The band is as wide as the selection across the press. For a selection at (100, 100) sized
    // 40 by 20, a right press gives x from 80 to 100080 and y from 90 to 110.
    if (vec.x < 0) {
        hMin = x - w / 2 - far, hMax = x - w / 2, vMin = y - h / 2, vMax = y + h / 2;
    } else if (vec.x > 0) {
        hMin = x - w / 2, hMax = x - w / 2 + far, vMin = y - h / 2, vMax = y + h / 2;
    } else if (vec.y < 0) {
        hMin = x - w / 2, hMax = x + w / 2, vMin = y - h / 2 - far, vMax = y - h / 2;
    } else {
        hMin = x - w / 2, hMax = x + w / 2, vMin = y - h / 2, vMax = y - h / 2 + far;
    }
    for (ITarnSelectable* t : OnSide(SortedFrom(c), vec)) {
        const Vector2 tc = t->GetScreenPosition(), ts = t->Size();
        // Each target is shrunk by 5 on every side, so a slight graze does not count. With the
        // band above, a 40 by 20 target at (200, 115) starts at y 110 and misses, while one at
        // (200, 114) starts at 109 and is taken.
        const float left = tc.x - ts.x / 2 + 5, bottom = tc.y - ts.y / 2 + 5;
        if (Overlaps(left, left + ts.x - 10, hMin, hMax) && Overlaps(bottom, bottom + ts.y - 10, vMin, vMax))
            return t;
    }
    return selecting;
}

void TarnDPadSelect::FindNeareast(Vector2 vec) {
    selecting = GetNeareastByDistanceMethod(vec);
    // A null selection is only logged; MoveTo ignores it.
    if (!selecting) Engine::Debug::Log(Engine::Format("Find no selectable at:{0}", vec.ToString()));
    DPadSelectingHelper::MoveTo(selecting);
}

void TarnDPadSelect::FindNeareast2(Vector2 vec) {
    selecting = GetNeareastByDistanceAndSizeMethod(vec);
    if (!selecting) Engine::Debug::Log(Engine::Format("Find no selectable at:{0}", vec.ToString()));
    DPadSelectingHelper::MoveTo(selecting);
}

void TarnDPadSelect::MoveToSelecting() {
    DropDestroyed();
    DPadSelectingHelper::MoveTo(selecting);
}

void TarnDPadSelect::MoveToDefault() {
    DropDestroyed();
    DPadSelectingHelper::MoveTo(_default);
}

void TarnDPadSelect::Tick() {
    if (!DPadSelectingHelper::GamepadPointerActive() || _disableTicker) return;
    DropDestroyed();
    const Vector2 p = InputManager::I()->ActiveMouse()->position();
    _lastMousePosition = p;
    ITarnSelectable* found = nullptr;
    if (!_selectTargets.empty() && _selectTargets.front()->SelectableType() == SelectableType::Game) {
        // Takes whatever selectable the ray hits, listed or not, with no allowDistance check.
        found = NearestHit<ITarnSelectable>(p);
    } else {
        float best = std::numeric_limits<float>::max();
        for (ITarnSelectable* t : _selectTargets) {
            float d = Distance(t->GetScreenPosition(), p);
            // A target exactly allowDistance away still counts.
            if (d <= allowDistance && d < best) {
                best = d;
                found = t;
            }
        }
    }
    if (!found) {
        // Called before the selection is cleared so that an override can still reach the target
        // being left. It runs on every tick that finds nothing, even with no selection.
        OnPointerOutOfSelecting();
        selecting = nullptr;
    } else {
        selecting = found;
    }
}

}  // namespace Tarn::Inputs
