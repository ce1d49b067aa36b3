/*
 * Registers the component and reflects just its base, since the type adds no fields of its own.
 */
#include "framework/Video/TextureVideoPlayer.h"

#include "engine/reflection/Registration.h"

template struct Engine::RegisterComponent<Basalt::Video::TextureVideoPlayer>;

namespace Basalt::Video {

void TextureVideoPlayer::Reflect(Engine::TypeBuilder<TextureVideoPlayer>& t) {
    t.Base<BaseVideoPlayer>();
}

}  // namespace Basalt::Video
