#pragma once
// Only the alpha of a UI image's colour.
namespace Engine {
class Image;
}

namespace ImageExtension {

// Red, green and blue kept; a null image is ignored.
void SetAlpha(Engine::Image* image, float alpha);

}  // namespace ImageExtension
