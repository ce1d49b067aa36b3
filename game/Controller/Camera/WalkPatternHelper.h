#pragma once
// Lookup in a walk pattern's samples.
#include <vector>

#include "game/Controller/Camera/WalkPatternSaveFile.h"

namespace Tarn::Controllers::WalkPatternHelper {

// Binary search on Time: the index of the sample at t, else the last index probed (the sample
// just before or just after t). -1 for no samples.
int BinarySearchSample(const std::vector<WalkPatternSaveFile::Sample>& samples, float t);

}  // namespace Tarn::Controllers::WalkPatternHelper
