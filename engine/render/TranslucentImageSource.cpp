#include "engine/render/TranslucentImageSource.h"

#include "engine/reflection/Registration.h"

namespace Engine {

namespace {
const RegisterComponent<TranslucentImageSource> kTranslucentImageSourceComponent;
}  // namespace

void TranslucentImageSource::Reflect(TypeBuilder<TranslucentImageSource>& t) {
    t.Field("downsample", &TranslucentImageSource::downsample);
}

}  // namespace Engine
