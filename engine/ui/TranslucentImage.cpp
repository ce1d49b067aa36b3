#include "engine/ui/TranslucentImage.h"

#include "engine/reflection/Registration.h"

namespace Engine {

namespace {
const RegisterComponent<TranslucentImage> kTranslucentImageComponent;
}  // namespace

// The source is set by code: it belongs to whichever camera is being blurred at the time.
void TranslucentImage::Reflect(TypeBuilder<TranslucentImage>& t) {
    t.Base<Graphic>();
}

}  // namespace Engine
