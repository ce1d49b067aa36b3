/*
 * Plays named transitions between two cameras as a task spread over frames, and mixes two pictures
 * for a given progress. Play appends a record, marks it as the current one, advances it by each
 * frame's delta time and finally calls Complete to switch the cameras' objects and listeners. The
 * record list and the current index are static and shared by all plays. Blend keeps no state and
 * reads none of the records: its caller passes the kind of blend and the progress.
 */
#include "engine/render/ScreenTransition.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/TaskWaitAwaiter.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Engine {

const std::vector<std::string>& ScreenTransitions::EffectNames() {
    static const std::vector<std::string> names = {
        "TransitionCube",      "TransitionGate",         "TransitionPageCurl",
        "TransitionSwap",      "TransitionCrossZoom",    "TransitionGlitch",
        "TransitionSchwifty",  "TransitionDoom",         "TransitionWarpWave",
        "TransitionMosaic",    "TransitionRandomGrid",   "TransitionFlip",
        "TransitionFold",      "TransitionLinearBlur",   "TransitionPixelate",
        "TransitionRadial",    "TransitionSmoothCircle", "TransitionSmoothLine",
        "TransitionValentine", "TransitionVortex",       "TransitionWipe",
        "TransitionFlash",     "TransitionFadeToColor",  "TransitionFadeToGrayscale",
        "TransitionSimple"};
    return names;
}

const std::vector<std::string>& ScreenTransitions::AuthoringNames() {
    // Sorted by name, the gradient among them.
    static const std::vector<std::string> names = [] {
        // Works on a copy, since sorting the original would lose its dispatch order.
        std::vector<std::string> all = EffectNames();
        all.push_back("TransitionGradient");
        std::sort(all.begin(), all.end());
        return all;
    }();
    return names;
}

bool ScreenTransitions::IsEffect(std::string_view name) {
    const auto& names = EffectNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The two colour fades are tested first because they are in the effect list too and would
// otherwise come out as cross-fades. A name outside the list, TransitionGradient included, gives a
// cut.
TransitionBlend ScreenTransitions::BlendOf(std::string_view name) {
    if (name == "TransitionFadeToColor" || name == "TransitionFlash") return TransitionBlend::FadeToColor;
    if (IsEffect(name)) return TransitionBlend::CrossFade;
    return TransitionBlend::Cut;
}

// The range check also covers ClearRecords, which empties the list but leaves s_current as it was.
// The pointer goes into the vector, so don't keep it past the next Play or clearing of the
// records.
const ScreenTransitionRecord* ScreenTransitions::Current() {
    if (s_current < 0 || s_current >= static_cast<int>(s_records.size())) return nullptr;
    return &s_records[static_cast<size_t>(s_current)];
}

// Off comes before on, so when both are the same camera its listener ends up enabled. Either
// camera may be null.
void ScreenTransitions::SwapListeners(Camera* from, Camera* to) {
    if (from) AudioListener::SetEnabledOn(from->gameObject(), false);
    if (to) AudioListener::SetEnabledOn(to->gameObject(), true);
}

void ScreenTransitions::Complete(Camera* from, Camera* to) {
    // A transition from a camera to itself must not switch its object off.
    if (from && from != to) from->gameObject()->SetActive(false);
    if (to) to->gameObject()->SetActive(true);
    SwapListeners(from, to);
}

Task<void> ScreenTransitions::Play(std::string name, Camera* from, Camera* to, float time) {
    if (!IsEffect(name)) throw std::invalid_argument("unknown screen transition: " + name);
    const size_t index = s_records.size();
    s_records.push_back({name, Ref<Camera>(from), Ref<Camera>(to), time, 0, false});
    // The record is remembered by index and looked up again after each wait, because another Play
    // may grow the vector and move its elements.
    s_current = static_cast<int>(index);
    Ref<Camera> source(from), destination(to);
    // A reset of the world between frames drops the records; the task then only finishes.
    auto record = [index]() -> ScreenTransitionRecord* {
        return index < s_records.size() ? &s_records[index] : nullptr;
    };
    float elapsed = 0;
    while (elapsed < time) {
        co_await Yield();
        elapsed += Time::deltaTime();
        // The last step usually overshoots, hence the min: with a time of 1 and frames of 0.4 the
        // progress goes 0.4, 0.8, 1.
        if (auto* r = record()) r->progress = time > 0 ? std::min(1.0f, elapsed / time) : 1.0f;
    }
    if (auto* r = record()) {
        r->progress = 1;
        r->completed = true;
    }
    // A later Play may have made its own record current meanwhile; that one must stay.
    if (s_current == static_cast<int>(index)) s_current = -1;
    Complete(source.get(), destination.get());
}

PixelBuffer ScreenTransitions::Blend(TransitionBlend blend, const PixelBuffer& from, const PixelBuffer& to,
                                     float progress, Color color) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    // Pictures of different sizes cannot be mixed pixel by pixel, so they are cut as well: the
    // source shows until progress reaches 1, then the destination.
    if (blend == TransitionBlend::Cut || from.width() != to.width() || from.height() != to.height())
        return progress < 1 ? from : to;
    PixelBuffer out(from.width(), from.height(), from.layout());
    for (int y = 0; y < from.height(); ++y) {
        for (int x = 0; x < from.width(); ++x) {
            Color a = from.Get(x, y), b = to.Get(x, y), c;
            if (blend == TransitionBlend::CrossFade) {
                c = Color::Lerp(a, b, progress);
            } else if (progress < 0.5f) {
                // Each half of the progress is stretched to a full 0..1 fade. At 0.25 the picture
                // is halfway from the source to the colour, at 0.5 it is the plain colour, and at
                // 0.75 it is halfway from the colour to the destination.
                c = Color::Lerp(a, color, progress * 2);
            } else {
                c = Color::Lerp(color, b, progress * 2 - 1);
            }
            out.Set(x, y, c);
        }
    }
    return out;
}

}  // namespace Engine
