/*
 * Holds switchable answers to what the graphics device supports, as static state shared by the
 * whole process. Setters replace an answer until the next call or a world reset, which brings back
 * full support.
 */
#pragma once
// Facts about the graphics device. Headless, so tests switch them to reach every code path.
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/loop/WorldReset.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

// Each value is its own bit, so capabilities combine: Basic | Copy3D is 3.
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
// Compare the result with None to test a capability, as a scoped enum does not convert to bool: 3
// & Copy3D gives Copy3D, 3 & RTToTexture gives None.
constexpr CopyTextureSupport operator&(CopyTextureSupport a, CopyTextureSupport b) {
    return static_cast<CopyTextureSupport>(static_cast<int>(a) & static_cast<int>(b));
}

class SystemInfo {
public:
    static CopyTextureSupport copyTextureSupport() { return s_copyTextureSupport; }
    static void SetCopyTextureSupport(CopyTextureSupport support) { s_copyTextureSupport = support; }
    // Whether the device renders to the format; every format unless a test narrows the list.
    static bool SupportsRenderTextureFormat(RenderTextureFormat format) {
        // No list means every format is supported, while an empty list means none is.
        return !s_renderFormats ||
               std::find(s_renderFormats->begin(), s_renderFormats->end(), format) != s_renderFormats->end();
    }
    static void SetSupportedRenderTextureFormats(std::vector<RenderTextureFormat> formats) {
        s_renderFormats = std::move(formats);
    }

private:
    static inline CopyTextureSupport s_copyTextureSupport =
        CopyTextureSupport::Basic | CopyTextureSupport::Copy3D | CopyTextureSupport::DifferentTypes |
        CopyTextureSupport::TextureToRT | CopyTextureSupport::RTToTexture;
    static inline std::optional<std::vector<RenderTextureFormat>> s_renderFormats;
    // Registered during static initialisation. The flags set here repeat the initial value above,
    // so a change to one must be made in both.
    [[maybe_unused]] static inline const bool s_reset = WorldReset::Register([] {
        s_renderFormats.reset();
        s_copyTextureSupport = CopyTextureSupport::Basic | CopyTextureSupport::Copy3D |
                               CopyTextureSupport::DifferentTypes | CopyTextureSupport::TextureToRT |
                               CopyTextureSupport::RTToTexture;
    });
};

}  // namespace Engine
