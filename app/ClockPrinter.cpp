/*
 * Reads each clock display in the loaded scenes and words its time and the angles of its two
 * hands. DescribeClocks walks scenes, root objects and their children, and HandAngle turns each
 * hand's rotation into text. Nothing is kept between calls.
 */
#include "app/ClockPrinter.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/NPs/NPO_DatatableGetter_Clock.h"

namespace Tarn::App {

namespace {
// The hand's z angle as the clock turns it: 0 down to -360 (clockwise).
std::string HandAngle(const Engine::Ref<Engine::Transform>& hand) {
    if (!hand) return "none";
    float z = hand->localEulerAngles().z;
    // Angles above half a degree are moved into the negative turn: 285 becomes -75. The margin
    // keeps a hand resting at 0.3 at 0 instead of -360.
    if (z > 0.5f) z -= 360;
    return std::to_string(static_cast<int>(std::lround(z))) + "°";
}
}  // namespace

std::vector<std::string> DescribeClocks() {
    std::vector<std::string> lines;
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
        for (Engine::GameObject* root : Engine::SceneManager::GetSceneAt(i).GetRootGameObjects())
            for (auto* clock : root->GetComponentsInChildren<NPs::NPO_DatatableGetter_Clock>()) {
                auto* point = clock->GetComponent<NPHandlerBase>();
                const auto& time = clock->currentTime();
                // The casts drop fractions and minutes take two digits, as in 2:05. A clock
                // without a handler is named after its object.
                lines.push_back(Engine::Format("Clock {0} at {1}:{2:00}: hour hand {3}, minute hand {4}",
                                               point ? point->Key() : clock->gameObject()->name(),
                                               static_cast<int>(time.hour), static_cast<int>(time.minute),
                                               HandAngle(clock->m_targetHour),
                                               HandAngle(clock->m_targetMinute)));
            }
    return lines;
}

}  // namespace Tarn::App
