#include "game/Timeline/SimpleMoveTimeControl.h"

#include "engine/app/Application.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/EaseNames.h"
#include "engine/tween/PathTweens.h"
#include "engine/tween/Tweens.h"

namespace Tarn {

namespace {
constexpr int kPathResolution = 10;
constexpr float kLookAhead = 0.01f;
}  // namespace

void SimpleMoveTimeControl::Reflect(Engine::TypeBuilder<SimpleMoveTimeControl>& t) {
    t.Field("ToMovePosision", &SimpleMoveTimeControl::ToMovePosision);
    t.Field("ToMoveTransform", &SimpleMoveTimeControl::ToMoveTransform);
    t.Field("LookAtTransform", &SimpleMoveTimeControl::LookAtTransform);
    t.Field("LookAhead", &SimpleMoveTimeControl::LookAhead);
    t.Field("ToMoveDuration", &SimpleMoveTimeControl::ToMoveDuration);
    t.Field("EasingType", &SimpleMoveTimeControl::EasingType);
}

void SimpleMoveTimeControl::SetupAction() {
    startPosition = transform()->position();
    InitSequence();
}

void SimpleMoveTimeControl::SetTime(double time) {
    // While the game runs the tween plays by itself; only a preview is scrubbed.
    if (!Engine::Application::isPlaying()) TimeControlBase::SetTime(time);
}

void SimpleMoveTimeControl::OnControlTimeStart() {
    // Taken here so that stopping the clip puts the object back where it was, not at the origin
    // (nothing else sets it while the game runs).
    if (Engine::Application::isPlaying()) startPosition = transform()->position();

    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    if (!ToMoveTransform.empty()) {
        m_Path.clear();
        for (const auto& point : ToMoveTransform)
            if (point) m_Path.push_back(point->position());
        Engine::PathTweens::PathOptions options;
        options.resolution = kPathResolution;
        if (LookAhead)
            options.lookAhead = kLookAhead;
        else
            options.lookAt = LookAtTransform;
        sequence.Append(Engine::PathTweens::DOPath(transform(), m_Path, ToMoveDuration, options));
    } else {
        sequence.Append(
            Engine::PathTweens::DOLocalMove(transform(), ToMovePosision, ToMoveDuration).SetEase(EasingType));
    }
    m_tweener = sequence;
}

void SimpleMoveTimeControl::OnControlTimeStop() {
    transform()->SetPosition(startPosition);
    m_tweener.Kill();
}

}  // namespace Tarn

template struct Engine::RegisterComponent<Tarn::SimpleMoveTimeControl>;
