/*
 * Adds up the drag angles since the pointer went down while the box turns live, and on release
 * turns the total into a request or a tween back. The dragged rotation and m_targetRotation are
 * kept apart: dragging changes the first, while Init, Reset and DoRotation set the second, the
 * pose the box is to settle in. Init comes first, since it records the start pose and connects the
 * drag steps to the turning sound.
 */
#include "game/Puzzles/StarBox/StarBoxModel.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Puzzles/Common/PuzzleCommonControl.h"
#include "game/Utilities/DragAsDeltaObservable.h"
#include "game/Utilities/VixAudios/SoundSwitch.h"
#include "game/Utilities/VixAudios/SoundSwitchDeltaTicker.h"

namespace Tarn::Puzzles::StarBox {

namespace {
const Engine::RegisterComponent<StarBoxModel> kStarBoxModelComponent;
}

// Defaulted here because the header only forward-declares SoundSwitchDeltaTicker, and the
// unique_ptr member needs the full type to delete it.
StarBoxModel::StarBoxModel() = default;
StarBoxModel::~StarBoxModel() = default;

Engine::Vector3 StarBoxModel::Backward() const {
    Engine::Transform* box = rotateBoxTransform.get();
    Engine::Vector3 forward = box ? box->forward() : Engine::Vector3::forward();
    return {-forward.x, -forward.y, -forward.z};
}

void StarBoxModel::Init() {
    if (Engine::Transform* box = rotateBoxTransform.get())
        m_startRotation = m_targetRotation = box->rotation();
    if (Utilities::SoundSwitch* ss = soundSwitch.get()) {
        m_ticker = std::make_unique<Utilities::SoundSwitchDeltaTicker>(ss);
        DragAsDeltaObservable::AsDragListenObservable(m_rotateDeltaSubject.AsObservable(), 0.05f)
            .Subscribe([this](float delta) {
                if (m_ticker) m_ticker->Tick(delta);
            })
            .AddTo(this);
    }
    m_initialised = true;
}

// Snaps back without a tween. The target goes back too, or the next DoRotation would build on the
// old pose.
void StarBoxModel::Reset() {
    if (Engine::Transform* box = rotateBoxTransform.get()) box->SetRotation(m_startRotation);
    m_sumDelta = 0;
    m_targetRotation = m_startRotation;
}

void StarBoxModel::OnDrag(Engine::PointerEventData& eventData) {
    Engine::Transform* center = centerReference.get();
    Engine::Vector3 pivot = center ? center->position() : transform()->position();
    DragBy(PuzzleCommonControl::GetDragRotation(eventData, pivot, dragMultipier));
}

void StarBoxModel::DragBy(float angle) {
    m_sumDelta += angle;
    // Multiplying on the left turns about a world axis. That axis lies along the box's own forward
    // line, which the turn leaves unchanged, so successive steps share it.
    if (Engine::Transform* box = rotateBoxTransform.get())
        box->SetRotation(Engine::Quaternion::AngleAxis(angle, Backward()) * box->rotation());
    m_rotateDeltaSubject.OnNext(angle);
}

void StarBoxModel::OnPointerUp(Engine::PointerEventData&) {
    Release();
}

void StarBoxModel::Release() {
    const float a = std::fmod(m_sumDelta, 360.0f);  // keeps the sign: -200 stays -200
    m_sumDelta = a;
    // Both limits are strict: 30 swings back and 120 asks for 90. A sum of 400 is already reduced
    // to 40 and asks for 90, while -200 asks for -180.
    if (std::fabs(a) > 120)
        m_onDragToRotateEvent.OnNext(std::copysign(180.0f, a));
    else if (std::fabs(a) > 30)
        m_onDragToRotateEvent.OnNext(std::copysign(90.0f, a));
    else
        DoRotation(0).Forget();
}

void StarBoxModel::Update() {
    if (!m_initialised) return;
    if (Engine::Input::GetKeyDown(Engine::KeyCode::LeftArrow)) m_onDragToRotateEvent.OnNext(-90);
    if (Engine::Input::GetKeyDown(Engine::KeyCode::RightArrow)) m_onDragToRotateEvent.OnNext(90);
}

Engine::Task<void> StarBoxModel::DoRotation(float rotateDegree) {
    Engine::Transform* box = rotateBoxTransform.get();
    if (!box) co_return;
    // Builds on the previous target, not on the dragged rotation: after a 40 degree drag a request
    // of 90 ends 90 from the old pose, not 130, and a request of 0 returns to it.
    m_targetRotation = Engine::Quaternion::AngleAxis(rotateDegree, Backward()) * m_targetRotation;
    co_await Engine::TransformTweens::DORotateQuaternion(box, m_targetRotation, rotateParam.duration)
        .SetEase(rotateParam.ease)
        .AwaitCompletion();
}

void StarBoxModel::Reflect(Engine::TypeBuilder<StarBoxModel>& t) {
    t.Field("rotateBoxTransform", &StarBoxModel::rotateBoxTransform);
    t.Field("rotateParam", &StarBoxModel::rotateParam);
    t.Field("centerReference", &StarBoxModel::centerReference);
    t.Field("dragMultipier", &StarBoxModel::dragMultipier);
    t.Field("soundSwitch", &StarBoxModel::soundSwitch);
}

}  // namespace Tarn::Puzzles::StarBox
