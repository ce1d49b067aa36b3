/*
 * Start stores the frame number, and LateUpdate waits for a later frame before measuring the
 * offset once, then reapplies it on each call that has a target.
 */
#include "game/Puzzles/StarBox/StarBoxShadow.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"

namespace Tarn::Puzzles::StarBox {

namespace {
const Engine::RegisterComponent<StarBoxShadow> kStarBoxShadowComponent;
}

void StarBoxShadow::Start() {
    m_startFrame = Engine::Time::frameCount();
}

void StarBoxShadow::LateUpdate() {
    Engine::Transform* target = followTarget.get();
    if (!target) return;
    if (!m_hasOffset) {
        if (Engine::Time::frameCount() <= m_startFrame) return;
        // A target at x 5 and a shadow at 3 give 2, so a target at 8 puts the shadow at 6.
        m_offset = target->position() - transform()->position();
        m_hasOffset = true;
    }
    transform()->SetPositionAndRotation(target->position() - m_offset, target->rotation());
}

void StarBoxShadow::Reflect(Engine::TypeBuilder<StarBoxShadow>& t) {
    t.Field("followTarget", &StarBoxShadow::followTarget);
}

}  // namespace Tarn::Puzzles::StarBox
