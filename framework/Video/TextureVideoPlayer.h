#pragma once
// A video player whose pictures go wherever its engine video player's target texture is set.
#include "framework/Video/BaseVideoPlayer.h"

namespace Basalt::Video {

class TextureVideoPlayer : public BaseVideoPlayer {
public:
    std::string_view GetTypeName() const override { return "TextureVideoPlayer"; }
    static void Reflect(Engine::TypeBuilder<TextureVideoPlayer>& t);
};

inline const Engine::RegisterComponent<TextureVideoPlayer> kTextureVideoPlayerComponent;

}  // namespace Basalt::Video
