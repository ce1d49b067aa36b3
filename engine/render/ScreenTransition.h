#pragma once
// Screen transitions between two cameras, by the effect's type name. Each is a timed effect on
// the scaled game clock (it advances by the frame's scaled delta, so a paused game holds it):
// while it plays, the source camera's picture gives way to the destination's through the
// effect's blend; when it completes, the source camera's object is inactive, the destination's
// active, and the source's audio listener off and the destination's on. Every play is recorded
// (name, cameras, duration, progress) so tests can see what ran.
//
// Only three blends are drawn on the CPU: a cut, a cross-fade and a fade through a colour; every
// effect of the list maps to one of them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/loop/WorldReset.h"
#include "engine/math/Color.h"
#include "engine/render/PixelBuffer.h"

namespace Engine {

class Camera;

enum class TransitionBlend { Cut, CrossFade, FadeToColor };

struct ScreenTransitionRecord {
    std::string name;
    Ref<Camera> source;
    Ref<Camera> destination;
    float time = 0;      // the duration asked for, seconds
    float progress = 0;  // 0 at the start, 1 when complete
    bool completed = false;
};

class ScreenTransitions {
public:
    // The 25 effects that can be played, in dispatch order.
    static const std::vector<std::string>& EffectNames();
    // The 26 effect classes offered for authoring: the 25 and TransitionGradient, which cannot
    // be played.
    static const std::vector<std::string>& AuthoringNames();
    static bool IsEffect(std::string_view name);
    static TransitionBlend BlendOf(std::string_view name);

    // Plays a known effect for `time` seconds (at least one frame). Throws std::invalid_argument
    // for a name that is not an effect.
    static Task<void> Play(std::string name, Camera* from, Camera* to, float time);
    // What is shown now: the source at its blend towards the destination.
    static const std::vector<ScreenTransitionRecord>& Records() { return s_records; }
    static void ClearRecords() { s_records.clear(); }
    // The playing transition, null when none.
    static const ScreenTransitionRecord* Current();

    // One frame of a blend from `from` to `to` at `progress` (0..1); both the same size.
    static PixelBuffer Blend(TransitionBlend blend, const PixelBuffer& from, const PixelBuffer& to,
                             float progress, Color color = Color(0, 0, 0, 1));

    // Makes the end state of a transition: source object off, destination on, listeners swapped.
    static void Complete(Camera* from, Camera* to);
    static void SwapListeners(Camera* from, Camera* to);

private:
    static inline std::vector<ScreenTransitionRecord> s_records;
    static inline int s_current = -1;
    [[maybe_unused]] static inline const bool s_reset = WorldReset::Register([] {
        s_records.clear();
        s_current = -1;
    });
};

}  // namespace Engine
