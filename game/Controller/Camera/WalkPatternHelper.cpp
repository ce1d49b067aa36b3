/*
 * Finds a sample by time; the samples must ascend by Time, or the halving discards the wrong side.
 */
#include "game/Controller/Camera/WalkPatternHelper.h"

namespace Tarn::Controllers::WalkPatternHelper {

int BinarySearchSample(const std::vector<WalkPatternSaveFile::Sample>& samples, float t) {
    if (samples.empty()) return -1;
    const double target = t;
    int lo = 0;
    int hi = static_cast<int>(samples.size()) - 1;
    int mid = 0;
    while (lo <= hi) {
        mid = lo + (hi - lo) / 2;
        const double time = samples[static_cast<size_t>(mid)].Time;
        if (time == target) return mid;
        if (time < target)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    // With times 0, 1, 2, 3, t = 1.4 probes 1, then 2 and returns 2; t = 0.5 returns 0.
    return mid;
}

}  // namespace Tarn::Controllers::WalkPatternHelper
