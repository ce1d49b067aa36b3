/*
 * Describes a walk pattern to the reflection system and offers two edits that change Samples in
 * place.
 */
#include "game/Controller/Camera/WalkPatternSaveFile.h"

#include "engine/reflection/MathCodecs.h"

namespace Tarn::Controllers {

int WalkPatternSaveFile::Sample::Compare(const Sample& x, const Sample& y) {
    return x.Time < y.Time ? -1 : (y.Time < x.Time ? 1 : 0);
}

void WalkPatternSaveFile::Sample::Reflect(Engine::TypeBuilder<Sample>& t) {
    t.Field("Time", &Sample::Time);
    t.Field("Orientation", &Sample::Orientation);
}

void WalkPatternSaveFile::Reflect(Engine::TypeBuilder<WalkPatternSaveFile>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("Samples", &WalkPatternSaveFile::Samples);
    t.Field("ZoomFOVCurve", &WalkPatternSaveFile::ZoomFOVCurve);
}

void WalkPatternSaveFile::AlignOrientation() {
    if (Samples.empty()) return;
    // Taken before the loop, whose first step overwrites this orientation. Multiplying on the left
    // keeps the rotations between samples as recorded.
    const Engine::Quaternion inverseFirst = Engine::Quaternion::Inverse(Samples.front().Orientation);
    for (Sample& s : Samples) s.Orientation = inverseFirst * s.Orientation;
}

void WalkPatternSaveFile::CutRedundantSamples() {
    // Without keys there is no end to cut at, and the last-key index below would be -1.
    if (ZoomFOVCurve.length() == 0) return;
    const float end = ZoomFOVCurve[ZoomFOVCurve.length() - 1].time;
    // Relies on ascending times: with the end at 2 and samples at 0, 1, 2, 3, 4, only the one at 4
    // goes.
    for (size_t i = 0; i < Samples.size(); ++i) {
        if (Samples[i].Time > end) {
            // Keeps the first sample past the end so the last frames still find a neighbour.
            Samples.resize(i + 1);
            return;
        }
    }
}

}  // namespace Tarn::Controllers
