/*
 * Plays a page turn as a coroutine that picks a frame from the elapsed time, waits for the next
 * engine frame and repeats. All frames are hidden before the callback runs, so the caller may
 * change the materials then.
 */
#include "game/Controller/PageTurn/PageTurnAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/async/NextFrame.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Material.h"

namespace {
const Engine::RegisterComponent<PageTurnAnimation> kPageTurnAnimationComponent;

void SetFrame(const Engine::Ref<Engine::GameObject>& frame, bool active) {
    if (Engine::GameObject* go = frame.get()) go->SetActive(active);
}
}  // namespace

int PageTurnAnimation::FrameAt(float t, float duration, int frameCount) {
    // A duration of zero or less counts as finished. With 5 frames over 1 second, t = 0.4 gives
    // 1.6 and so frame 2.
    const float progress = duration > 0 ? std::clamp(t / duration, 0.0f, 1.0f) : 1.0f;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const int i = static_cast<int>(std::nearbyint(progress * static_cast<float>(frameCount - 1)));
    // A frameCount of 0 gives -1 above, raised to 0 here.
    return std::max(0, i);
}

void PageTurnAnimation::Play(std::function<void()> callback) {
    StartCoroutine(PlayAnimation(std::move(callback)));
}

// The callback is taken by value so the coroutine owns it across its waits.
Engine::Routine PageTurnAnimation::PlayAnimation(std::function<void()> callback) {
    if (frames.empty()) {
        // Nothing to show: the turn ends at once, so the book still settles.
        Engine::Debug::LogWarning("[PageTurnAnimation] " + gameObject()->name() + " has no frames");
        if (callback) callback();
        co_return;
    }
    const int count = static_cast<int>(frames.size());
    SetFrame(frames[0], true);
    float t = 0;
    while (t < duration) {
        t += Engine::Time::deltaTime();
        const int i = FrameAt(t, duration, count);
        // Hides all earlier frames because a slow engine frame can skip some: a jump from 1 to 4
        // hides 0 to 3.
        for (int j = 0; j < i; ++j) SetFrame(frames[static_cast<size_t>(j)], false);
        SetFrame(frames[static_cast<size_t>(i)], true);
        // Waiting after the final update too keeps the last frame up until the next engine frame.
        co_await Engine::NextFrame{};
    }
    for (const auto& frame : frames) SetFrame(frame, false);
    if (callback) callback();
}

void PageTurnAnimation::Reflect(Engine::TypeBuilder<PageTurnAnimation>& t) {
    t.Field("duration", &PageTurnAnimation::duration);
    t.Field("frames", &PageTurnAnimation::frames);
    t.Field("leftSideMaterial", &PageTurnAnimation::leftSideMaterial);
    t.Field("rightSideMaterial", &PageTurnAnimation::rightSideMaterial);
}
