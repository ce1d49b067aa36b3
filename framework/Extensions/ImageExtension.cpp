#include "framework/Extensions/ImageExtension.h"

#include "engine/ui/Image.h"

namespace ImageExtension {

void SetAlpha(Engine::Image* image, float alpha) {
    if (!image) return;
    Engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

}  // namespace ImageExtension
