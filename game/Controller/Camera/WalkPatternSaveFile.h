#pragma once
// A recorded hand-held camera pattern: orientations over time (ascending) and the field of view
// over the same time, played by the camera controller's walking zoom.
#include <string_view>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/math/Quaternion.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Controllers {

class WalkPatternSaveFile : public Engine::ScriptableObject {
public:
    struct Sample {
        float Time = 0;  // seconds
        Engine::Quaternion Orientation = Engine::Quaternion::identity();

        // Orders by Time: negative, zero or positive.
        static int Compare(const Sample& x, const Sample& y);
        static void Reflect(Engine::TypeBuilder<Sample>& t);
    };

    std::string_view GetTypeName() const override { return "WalkPatternSaveFile"; }

    std::vector<Sample> Samples;
    Engine::AnimationCurve ZoomFOVCurve;

    // Authoring tools: start the pattern at identity; drop the samples after the curve's end.
    void AlignOrientation();
    void CutRedundantSamples();

    static void Reflect(Engine::TypeBuilder<WalkPatternSaveFile>& t);
};

}  // namespace Tarn::Controllers
