/*
 * Turns focal-length events into a cursor position and a pair of start and end signals. Each event
 * taken between Awake and OnDestroy becomes a ratio that places the cursor, then is compared with
 * the previous focal length to decide whether a change is under way. No event says that the lens
 * has stopped, so Update polls the time of the last counted step and closes the change from there.
 */
#include "game/UI/Photography/FocalLengthController.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/RectTransform.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Controller/Camera/Core/ControllerSetting.h"
#include "game/Photography/PhysicalCamera/FocalLengthChangeEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::UI::Photography {

using Utilities::DomainEvents;

void FocalLengthController::Awake() {
    DomainEvents::Register<&FocalLengthController::OnFocalLengthChange>(this);
}

void FocalLengthController::OnDestroy() {
    DomainEvents::Unregister<&FocalLengthController::OnFocalLengthChange>(this);
}

void FocalLengthController::OnFocalLengthChange(
    const PhotographySystem::PhysicalCamera::FocalLengthChangeEvent& e) {
    const auto& setting = Controllers::CameraController::setting();
    float min = setting.MinFocalLength;
    float max = setting.MaxFocalLength;
    // Equal limits would divide by zero, so they put the cursor on the lowest mark. With limits 20
    // and 70, a focal length of 45 gives 25 / 50 = 0.5, and 80 is clamped to 1.
    float ratio = min == max ? 0.0f : std::clamp((e.FocalLength - min) / (max - min), 0.0f, 1.0f);
    UpdateUITo(ratio);
    ActiveChangingFlag(e.FocalLength);
}

void FocalLengthController::UpdateUITo(float ratio) {
    Engine::RectTransform* low = m_lowestFocalUI.get();
    Engine::RectTransform* high = m_highestFocalUI.get();
    Engine::RectTransform* cursor = m_cursor.get();
    if (!low || !high || !cursor) return;
    // The marks are read on every call, so moving them needs no further upkeep here. Marks at x
    // 100 and 300 with ratio 0.25 put the cursor at 150; its y and z stay.
    float lowX = low->position().x;
    float highX = high->position().x;
    Engine::Vector3 p = cursor->position();
    p.x = lowX + std::clamp(ratio, 0.0f, 1.0f) * (highX - lowX);
    cursor->SetPosition(p);
}

void FocalLengthController::ActiveChangingFlag(float focal) {
    float prev = m_prevFocal;
    // Stored before the threshold test, so a step is measured from the previous event, not from
    // the last counted one: 50.00, 50.01, 50.02 never counts, however far it drifts.
    m_prevFocal = focal;
    if (std::fabs(focal - prev) < k_changeThreshold) return;
    // Fires on the first counted step only; later steps just renew the time that
    // DeactiveChangingFlag measures from.
    if (!m_isChanging) m_onStartFocalChanging.Invoke();
    m_isChanging = true;
    m_prevChangedTime = Engine::Time::time();
}

void FocalLengthController::DeactiveChangingFlag() {
    if (!m_isChanging || Engine::Time::time() - m_prevChangedTime <= k_stopBuffer) return;
    // Cleared before the signal, so listeners already read isChanging() as false.
    m_isChanging = false;
    m_onEndFocalChanging.Invoke();
}

void FocalLengthController::Update() {
    DeactiveChangingFlag();
}

void FocalLengthController::Reflect(Engine::TypeBuilder<FocalLengthController>& t) {
    t.Field("m_lowestFocalUI", &FocalLengthController::m_lowestFocalUI);
    t.Field("m_highestFocalUI", &FocalLengthController::m_highestFocalUI);
    t.Field("m_cursor", &FocalLengthController::m_cursor);
    t.Field("m_onStartFocalChanging", &FocalLengthController::m_onStartFocalChanging);
    t.Field("m_onEndFocalChanging", &FocalLengthController::m_onEndFocalChanging);
}

namespace {
const Engine::RegisterComponent<FocalLengthController> kFocalLengthControllerComponent;
}  // namespace

}  // namespace Tarn::UI::Photography
