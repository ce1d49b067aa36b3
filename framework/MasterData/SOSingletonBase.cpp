/*
 * Keeps one process-wide loader callback and turns its result into a pointer to the wanted type,
 * or null when no loader is set or the type does not fit.
 */
#include "framework/MasterData/SOSingletonBase.h"

namespace SOSingletonResources {

namespace {
Loader& TheLoader() {
    static Loader loader;
    return loader;
}
}  // namespace

void SetLoader(Loader loader) {
    TheLoader() = std::move(loader);
}

std::shared_ptr<void> Load(const std::string& path, const Engine::TypeInfo& wanted) {
    if (!TheLoader()) return nullptr;
    LoadedAsset asset = TheLoader()(path, wanted);
    if (!asset.object || !asset.type || !asset.type->IsA(wanted)) return nullptr;
    // The result points at the wanted base part but shares ownership of the whole object.
    return std::shared_ptr<void>(asset.object, asset.type->UpcastTo(wanted, asset.object.get()));
}

}  // namespace SOSingletonResources
