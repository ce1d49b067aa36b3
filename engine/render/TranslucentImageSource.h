#pragma once
// Sits on a camera and stands for the blurred copy of what that camera renders, downsampled by
// 2^downsample, that translucent images show behind themselves. Nothing is rendered or blurred
// until a reader asks, so headless frames pay nothing for it.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

class TranslucentImageSource : public MonoBehaviour {
public:
    int downsample = 1;

    static void Reflect(TypeBuilder<TranslucentImageSource>& t);
};

}  // namespace Engine
