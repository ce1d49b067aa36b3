#pragma once
// Smooths a stream of drag deltas into at most one value per frame: per window of
// bufferDuration seconds of game time, the first non-zero delta of the window, or 0 while the
// drag rests. Drag sound tickers of the puzzles feed on it.
#include "engine/rx/Observable.h"

namespace Tarn::DragAsDeltaObservable {

Engine::Rx::Observable<float> AsDragListenObservable(const Engine::Rx::Observable<float>& dragObservable,
                                                     float bufferDuration = 0.1f);

}  // namespace Tarn::DragAsDeltaObservable
