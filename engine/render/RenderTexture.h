#pragma once
// A render target (the engine's RenderTexture): a texture cameras and blits draw into, the
// active target that ReadPixels and GL.Clear work on, and a pool of temporary targets.
#include <memory>
#include <vector>

#include "engine/loop/WorldReset.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/render/Texture.h"

namespace Engine {

// ARGB32 and Default are 8-bit; the HDR and float formats keep float channels.
enum class RenderTextureFormat {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    Default = 7,
    DefaultHDR = 9,
    ARGBFloat = 11
};

}  // namespace Engine

template <>
struct Engine::EnumInfo<Engine::RenderTextureFormat> {
    using enum Engine::RenderTextureFormat;
    static constexpr EnumEntry<Engine::RenderTextureFormat> entries[] = {
        {"ARGB32", ARGB32},   {"Depth", Depth},           {"ARGBHalf", ARGBHalf},
        {"Default", Default}, {"DefaultHDR", DefaultHDR}, {"ARGBFloat", ARGBFloat}};
};

namespace Engine {

template <class T>
class TypeBuilder;

class RenderTexture : public Texture {
public:
    // depth: bits of the depth buffer (0, 16, 24 or 32); kept as a property, colour is what is
    // drawn. Throws std::invalid_argument for a size below one pixel.
    RenderTexture(int width, int height, int depth = 0,
                  RenderTextureFormat format = RenderTextureFormat::Default);
    std::string_view GetTypeName() const override { return "RenderTexture"; }
    // Named by address in content ({"$type": "RenderTexture", "width": w, "height": h}).
    static void Reflect(TypeBuilder<RenderTexture>&) {}

    int depth() const { return m_depth; }
    RenderTextureFormat format() const { return m_format; }
    static PixelLayout LayoutOf(RenderTextureFormat format);

    bool Create() { return m_created = true; }
    bool IsCreated() const { return m_created; }
    // Drops the contents (they read as transparent black afterwards).
    void Release();
    bool isTemporary() const { return m_temporary; }

    // The target that ReadPixels and GL.Clear use; null means the screen.
    static std::shared_ptr<RenderTexture> active() { return s_active; }
    static void SetActive(std::shared_ptr<RenderTexture> rt) { s_active = std::move(rt); }

    // A pooled target of this size, depth and format; its old contents are undefined.
    static std::shared_ptr<RenderTexture> GetTemporary(
        int width, int height, int depth = 0, RenderTextureFormat format = RenderTextureFormat::Default);
    // Returns a temporary target to the pool; anything else is refused with an error line.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt);
    // Temporary targets handed out and not yet released.
    static int temporaryInUseCount() { return static_cast<int>(s_inUse.size()); }

private:
    int m_depth;
    RenderTextureFormat m_format;
    bool m_created = false;
    bool m_temporary = false;
    static inline std::shared_ptr<RenderTexture> s_active;
    static inline std::vector<std::shared_ptr<RenderTexture>> s_inUse;
    static inline std::vector<std::shared_ptr<RenderTexture>> s_free;
    [[maybe_unused]] static inline const bool s_reset = WorldReset::Register([] {
        s_active.reset();
        s_inUse.clear();
        s_free.clear();
    });
};

}  // namespace Engine
