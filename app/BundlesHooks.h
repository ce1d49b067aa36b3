#pragma once
// The seams of `tarn --bundles` for the demos that follow the download: called once each time
// the downloaded version has been opened, and once per frame after that. Each demo adds its own
// calls in BundlesHooks.cpp.
#include <functional>
#include <string>

#include "app/Options.h"

namespace Tarn::App {

struct BundlesStage {
    const Options& options;
    // Writes one transcript line.
    std::function<void(const std::string&)> print;
    // The bundle variant chosen for the text language ("en", "ja").
    std::string variant;
};

void BundlesOpened(BundlesStage& stage);
void BundlesFrame(BundlesStage& stage);

}  // namespace Tarn::App
