#pragma once
// Facts about the graphics device. Headless, so tests switch them to reach every code path.
#include "engine/loop/WorldReset.h"

namespace Engine {

enum class CopyTextureSupport {
    None = 0,
    Basic = 1,
    Copy3D = 2,
    DifferentTypes = 4,
    TextureToRT = 8,
    RTToTexture = 16,
};
constexpr CopyTextureSupport operator|(CopyTextureSupport a, CopyTextureSupport b) {
    return static_cast<CopyTextureSupport>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CopyTextureSupport operator&(CopyTextureSupport a, CopyTextureSupport b) {
    return static_cast<CopyTextureSupport>(static_cast<int>(a) & static_cast<int>(b));
}

class SystemInfo {
public:
    static CopyTextureSupport copyTextureSupport() { return s_copyTextureSupport; }
    static void SetCopyTextureSupport(CopyTextureSupport support) { s_copyTextureSupport = support; }

private:
    static inline CopyTextureSupport s_copyTextureSupport =
        CopyTextureSupport::Basic | CopyTextureSupport::Copy3D | CopyTextureSupport::DifferentTypes |
        CopyTextureSupport::TextureToRT | CopyTextureSupport::RTToTexture;
    [[maybe_unused]] static inline const bool s_reset = WorldReset::Register([] {
        s_copyTextureSupport = CopyTextureSupport::Basic | CopyTextureSupport::Copy3D |
                               CopyTextureSupport::DifferentTypes | CopyTextureSupport::TextureToRT |
                               CopyTextureSupport::RTToTexture;
    });
};

}  // namespace Engine
