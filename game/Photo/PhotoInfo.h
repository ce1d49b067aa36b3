#pragma once
// A photo-catalogue row (an easter-egg slot), looked up by "Photo/<group>/<target>".
// Minimal for now: the key fields, its point and chapter; the photo work adds the rest.
#include <string>

#include "engine/reflection/Reflection.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/Settings/InfoBase.h"

namespace Tarn {

class PhotoInfo : public Settings::InfoBase {
public:
    PhotoInfo() : InfoBase(Settings::BaseType::Photo) {}

    std::string NP;
    Common::Chapter Chapter = Common::Chapter::Unknown;

    static void Reflect(Engine::TypeBuilder<PhotoInfo>& t);
};

}  // namespace Tarn
