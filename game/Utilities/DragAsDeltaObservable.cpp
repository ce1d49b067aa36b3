/*
 * Merges a steady stream of zeros into the drag deltas, cuts the result into timed windows and
 * reduces each window to one value.
 */
#include "game/Utilities/DragAsDeltaObservable.h"

#include <vector>

namespace Tarn::DragAsDeltaObservable {

Engine::Rx::Observable<float> AsDragListenObservable(const Engine::Rx::Observable<float>& dragObservable,
                                                     float bufferDuration) {
    // A 0 every frame keeps the windows coming while nothing moves.
    Engine::Rx::Observable<float> zeros = Engine::Rx::EveryUpdate().Select([](int64_t) { return 0.0f; });
    return zeros.Merge(dragObservable)
        .Buffer(bufferDuration)
        .Select([](const std::vector<float>& window) {
            // The merged zeros are passed over: a window of 0, 0.4, 0, -0.2 gives 0.4.
            for (float v : window)
                if (v != 0) return v;
            return 0.0f;
        })
        .SampleFrame();
}

}  // namespace Tarn::DragAsDeltaObservable
