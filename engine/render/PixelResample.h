#pragma once
// Whole-picture resampling and mixing of 8-bit RGBA pixels that give, byte for byte, what the
// per-pixel paths give (Texture::Sample into a Color, stored through Color32; a rounded lerp of
// two Color32), at memory speed: the taps of each column and row are found once, channels
// convert through a table, and on processors with AVX2 (found at run time) eight channels go at
// a time through the same float operations in the same order.
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"

namespace Engine::PixelResample {

// Whether `source` can be read by Resample (8-bit RGBA pixels).
bool CanResample(const Texture& source);
// Fills `out` (8-bit RGBA, kept at its size) with `source` sampled at the centre of each of its
// pixels, by `filter` (Point or, for the others, bilinear) and the source's wrap mode: what a
// plain Graphics::Blit stores. Rows fill in bands.
void Resample(const Texture& source, FilterMode filter, PixelBuffer& out);

// out = lround(sharp + t * (blurred - sharp)) for every channel, clamped to a byte; all three
// 8-bit RGBA of one size (out may be sharp). Rows mix in bands.
void Mix(const PixelBuffer& sharp, const PixelBuffer& blurred, float t, PixelBuffer& out);

}  // namespace Engine::PixelResample
