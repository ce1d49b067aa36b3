/*
 * Holds a stick's position as a step count together with the board segment that follows it. Pull,
 * Push and Auto check the range and then go through InputInternal, which moves count and segment
 * together and records the step; Set moves both without recording it. Block tests a path against
 * the segment in its present place.
 */
#include "game/Puzzles/StarBox/Stick.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/reflection/Registration.h"

namespace Tarn::Puzzles::StarBox {

namespace {
const Engine::AutoRegister<Stick> kStickType;
}

Engine::Vector2 Stick::Unit() const {
    float length = direction.magnitude();
    // A direction of no length gives zero instead of a division by zero; the step count then still
    // changes but the segment stays put.
    if (length <= 0.00001f) return Engine::Vector2::zero();
    return {direction.x / length, direction.y / length};
}

bool Stick::IsIntendInputInvalid(int step) const {
    // Widened before adding, so a huge authored step cannot overflow int and pass as valid.
    const long long target = static_cast<long long>(currentMove) + step;
    return target < k_minMove || target > k_maxMove;
}

// Does no range check, so callers test the step first. The recorded step is what
// StickBehavior::Move later reads to animate the view.
void Stick::InputInternal(int step) {
    currentMove += step;
    Engine::Vector2 u = Unit();
    startPoint = {startPoint.x + u.x * static_cast<float>(step),
                  startPoint.y + u.y * static_cast<float>(step)};
    m_prevValidInputDir = step;
}

bool Stick::Pull() {
    if (IsIntendInputInvalid(kpullDir)) return false;
    InputInternal(kpullDir);
    return true;
}

bool Stick::Push() {
    if (IsIntendInputInvalid(kpushDir)) return false;
    InputInternal(kpushDir);
    return true;
}

bool Stick::Auto() {
    int step = autoDirection;
    // At -2 with a step of -1 the target would be -3, so the step becomes 1, the stick goes to -1,
    // and later calls keep that direction.
    if (IsIntendInputInvalid(step)) {
        // A step of one always fits once turned round; a wider authored step may not fit either
        // way, and then the stick stays where it is.
        if (step == std::numeric_limits<int>::min() || IsIntendInputInvalid(-step)) return false;
        step = -step;
        autoDirection = step;
    }
    InputInternal(step);
    return true;
}

bool Stick::Set(int targetMove) {
    if (IsIntendMoveInvalid(targetMove)) return false;
    Engine::Vector2 u = Unit();
    float by = static_cast<float>(static_cast<long long>(targetMove) - currentMove);
    startPoint = {startPoint.x + u.x * by, startPoint.y + u.y * by};
    currentMove = targetMove;
    return true;
}

// The last step is not copied, so prevInputDir is 0 on the copy until it makes a step of its own.
std::shared_ptr<Stick> Stick::Clone() const {
    auto copy = std::make_shared<Stick>();
    copy->startPoint = startPoint;
    copy->direction = direction;
    copy->currentMove = currentMove;
    copy->autoDirection = autoDirection;
    return copy;
}

int Stick::Orientation(Engine::Vector2 p, Engine::Vector2 q, Engine::Vector2 r) {
    float v = (q.y - p.y) * (r.x - q.x) - (q.x - p.x) * (r.y - q.y);
    if (std::fabs(v) < 0.0001f) return 0;
    return v > 0 ? 1 : 2;
}

// Compares bounding boxes only, so the answer holds just for a q already known to be collinear
// with p and r.
bool Stick::OnSegment(Engine::Vector2 p, Engine::Vector2 q, Engine::Vector2 r) {
    return q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.y <= std::max(p.y, r.y) &&
           q.y >= std::min(p.y, r.y);
}

bool Stick::IsIntersect(Engine::Vector2 p1, Engine::Vector2 q1, Engine::Vector2 p2, Engine::Vector2 q2) {
    int o1 = Orientation(p1, q1, p2);
    int o2 = Orientation(p1, q1, q2);
    int o3 = Orientation(p2, q2, p1);
    int o4 = Orientation(p2, q2, q1);
    if (o1 != o2 && o3 != o4) return true;
    if (o1 == 0 && OnSegment(p1, p2, q1)) return true;
    if (o2 == 0 && OnSegment(p1, q2, q1)) return true;
    if (o3 == 0 && OnSegment(p2, p1, q2)) return true;
    if (o4 == 0 && OnSegment(p2, q1, q2)) return true;
    return false;
}

bool Stick::Block(Engine::Vector2 from, Engine::Vector2 to) const {
    // With startPoint (0,1) and direction (2,0), a fall from (1,2) to (1,0) is blocked. Pulled to
    // -2, the segment runs from (-2,1) to (0,1) and the same fall passes.
    return IsIntersect(from, to, startPoint, {startPoint.x + direction.x, startPoint.y + direction.y});
}

void Stick::Reflect(Engine::TypeBuilder<Stick>& t) {
    t.Field("startPoint", &Stick::startPoint);
    t.Field("direction", &Stick::direction);
    t.Field("currentMove", &Stick::currentMove);
    t.Field("autoDirection", &Stick::autoDirection);
}

}  // namespace Tarn::Puzzles::StarBox
