#pragma once
// A photo-catalogue row (an easter-egg slot), looked up by "Photo/<group>/<target>": the
// interactive point whose photograph fills it, its chapter, the monologue raised once it is
// photographed and the sprite its photo is framed on.
#include <memory>
#include <string>

#include "engine/reflection/Reflection.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/Settings/InfoBase.h"

namespace Engine {
class Sprite;
}

namespace Tarn {

class PhotoInfo : public Settings::InfoBase {
public:
    PhotoInfo() : InfoBase(Settings::BaseType::Photo) {}
    explicit PhotoInfo(std::string _target) : InfoBase(Settings::BaseType::Photo, std::move(_target)) {}

    std::string NP;
    Common::Chapter Chapter = Common::Chapter::Unknown;
    // Text key of the inner monologue.
    std::string ResponseOS;
    // Asset address of the frame sprite; empty for none.
    std::string BackgroundPath;

    // The sprite at BackgroundPath, loaded anew on each call; null when there is none.
    std::shared_ptr<Engine::Sprite> LoadSprite() const;

    static void Reflect(Engine::TypeBuilder<PhotoInfo>& t);
};

}  // namespace Tarn
