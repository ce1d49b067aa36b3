// PNG bytes to a texture; what decodes must encode and decode to the same pixels.
#include "engine/render/ImageConversion.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TarnFuzz::Quiet();
    Engine::Texture2D texture(1, 1);
    if (!Engine::ImageConversion::LoadImage(texture, data, size)) return 0;
    Engine::Texture2D again(1, 1);
    if (!Engine::ImageConversion::LoadImage(again, Engine::ImageConversion::EncodeToPNG(texture)))
        __builtin_trap();
    if (again.GetPixels32() != texture.GetPixels32()) __builtin_trap();
    return 0;
}
