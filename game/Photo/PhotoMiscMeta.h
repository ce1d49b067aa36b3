#pragma once
// When and on what a shot was taken: whole seconds since 1970 (UTC) as decimal text, the
// build's version text and the platform's name.
#include <string>

#include "engine/reflection/Reflection.h"

namespace Tarn::PhotographySystem {

class PhotoMiscMeta {
public:
    std::string timestamp;
    std::string gameVersion;
    std::string platform;

    // The facts of now.
    static PhotoMiscMeta Now();

    static void Reflect(Engine::TypeBuilder<PhotoMiscMeta>& t);
};

}  // namespace Tarn::PhotographySystem
