/*
 * Both hooks are empty, so the bundles run calls them without effect.
 */
#include "app/BundlesHooks.h"

namespace Tarn::App {

void BundlesOpened(BundlesStage&) {}

void BundlesFrame(BundlesStage&) {}

}  // namespace Tarn::App
