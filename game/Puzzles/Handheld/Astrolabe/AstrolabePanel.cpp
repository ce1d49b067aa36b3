/*
 * Turns a drag into a dial angle and publishes what happens through three subjects: the degrees
 * turned, the result, and the angle snapped to. A turn runs BeginTurn, TurnBy, EndTurn, and each
 * of these does nothing until Init has run. SetRotatationZ is the common way to the picture, so
 * the stored angle and the shown one stay equal for drag and snap alike.
 */
#include "game/Puzzles/Handheld/Astrolabe/AstrolabePanel.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Puzzles/Common/PuzzleCommonControl.h"
#include "game/Utilities/DragAsDeltaObservable.h"
#include "game/Utilities/VixAudios/SoundSwitch.h"
#include "game/Utilities/VixAudios/SoundSwitchDeltaTicker.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<AstrolabePanel> kAstrolabePanelComponent;

// fmod keeps the sign, so -30 comes out as 330. A tiny negative plus 360 can round to exactly 360,
// which the last line folds to 0 to keep the result below 360.
float Wrap360(float z) {
    z = std::fmod(z, 360.0f);
    if (z < 0) z += 360.0f;
    return z >= 360.0f ? 0.0f : z;
}
}  // namespace

AstrolabePanel::AstrolabePanel() = default;
AstrolabePanel::~AstrolabePanel() = default;

// The guard lets the view call this after every transition without a second sound subscription.
void AstrolabePanel::Init() {
    if (m_initialized) return;
    m_initialized = true;
    m_currentRotationZ = Wrap360(transform()->localEulerAngles().z);
    if (Utilities::SoundSwitch* ss = soundSwitch.get()) {
        m_ticker = std::make_unique<Utilities::SoundSwitchDeltaTicker>(ss);
        DragAsDeltaObservable::AsDragListenObservable(m_rotateDeltaSubject.AsObservable(), 0.05f)
            .Subscribe([this](float delta) {
                if (m_ticker) m_ticker->Tick(delta);
            })
            .AddTo(this);
    }
}

void AstrolabePanel::SnapDegree(int& slotIndex, float& targetDegree) const {
    // The qualifier is needed: the member of the same name hides the free function.
    const AstrolabeSnap snap = Puzzles::SnapDegree(m_currentRotationZ, partition);
    slotIndex = snap.slot;
    targetDegree = snap.targetDegree;
}

void AstrolabePanel::SetRotatationZ(float z) {
    m_currentRotationZ = z;
    Engine::Vector3 e = transform()->localEulerAngles();
    transform()->SetLocalEulerAngles({e.x, e.y, z});
}

void AstrolabePanel::SaveDatatableValue() {
    Datatable::DatatableManager::I()->SetValue(datatableKey, static_cast<float>(m_currentResult));
}

// The snap tween must die first, or it would go on writing the angle against the drag. Publishing
// 88 makes the presenter check at once, so a matched date is lost as soon as a dial is held.
void AstrolabePanel::BeginTurn() {
    if (!m_initialized) return;
    if (m_tween.IsActive()) m_tween.Kill();
    m_turning = true;
    m_currentResult = k_impossibleAnswer;
    m_rotateResultSubject.OnNext(m_currentResult);
}

void AstrolabePanel::TurnBy(float degree) {
    if (!m_initialized || !m_turning) return;
    m_sumDelta += degree;
    // About the backward axis, so a positive drag lowers the dial's z angle.
    SetRotatationZ(Wrap360(m_currentRotationZ - degree));
    m_rotateDeltaSubject.OnNext(degree);
}

// The result is fixed from the slot at release, not when the tween ends. With 12 positions, 50
// degrees is 20 past slot 1, so it goes on to slot 2: target 60, result 3.
void AstrolabePanel::EndTurn() {
    if (!m_initialized || !m_turning) return;
    m_turning = false;
    int slot = 0;
    float target = 0;
    SnapDegree(slot, target);
    // A target of 360 is passed unwrapped, so a dial at 350 moves on 10 degrees instead of back
    // through 350.
    m_tween = Engine::Tweens::Float(m_currentRotationZ, target, 0.5f, [this](float z) {
                  SetRotatationZ(z);
              }).SetTarget(this);
    m_currentResult = SnapResult(slot, partition);
    Engine::Debug::Log(
        Engine::Format("[Astrolabe] {0} dial at {1:F1} deg snaps to slot {2} ({3:F0} deg): {4}", datatableKey,
                       m_currentRotationZ, slot, target, m_currentResult));
    // m_currentResult has to be set before this, since the presenter ignores the value sent and
    // reads currentResult() from both dials.
    m_rotateResultSubject.OnNext(m_currentResult);
    m_rotateDegreeSubject.OnNext(target);
    m_rotateDeltaSubject.OnNext(0);
}

UI::CursorTarget AstrolabePanel::GetCursorTarget(Engine::GameObject*) {
    return m_initialized ? UI::CursorTarget::Puzzle_Grab : UI::CursorTarget::Unknown;
}

void AstrolabePanel::OnBeginDrag(Engine::PointerEventData&) {
    BeginTurn();
}

void AstrolabePanel::OnDrag(Engine::PointerEventData& eventData) {
    Engine::Transform* center = centerReference.get();
    // Without a centre reference the dial turns about its own position.
    Engine::Vector3 pivot = center ? center->position() : transform()->position();
    TurnBy(PuzzleCommonControl::GetDragRotation(eventData, pivot, dragMultipier));
}

void AstrolabePanel::OnEndDrag(Engine::PointerEventData&) {
    EndTurn();
}

void AstrolabePanel::Reflect(Engine::TypeBuilder<AstrolabePanel>& t) {
    t.Field("datatableKey", &AstrolabePanel::datatableKey);
    t.Field("centerReference", &AstrolabePanel::centerReference);
    t.Field("dragMultipier", &AstrolabePanel::dragMultipier);
    t.Field("soundSwitch", &AstrolabePanel::soundSwitch);
    t.Field("rotSpeed", &AstrolabePanel::rotSpeed);
    t.Field("partition", &AstrolabePanel::partition);
}

}  // namespace Tarn::Puzzles
