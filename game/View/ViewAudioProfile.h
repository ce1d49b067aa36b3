#pragma once
// Routes the music to another mixer group while a view is shown in a chapter.
#include <string>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Common/Chapters/Chapter.h"

namespace Tarn {

class View;

struct MixerOverride {
    Common::Chapter chapter = Common::Chapter::Unknown;
    // The music mixer group's name.
    std::string overrideMixerGroup;

    static void Reflect(Engine::TypeBuilder<MixerOverride>& t);
};

class ViewAudioProfile {
public:
    bool isOverriding = false;
    std::vector<MixerOverride> mixerOverrides;

    // Showing in a chapter with an override routes the music there once (an active override is
    // never replaced); hiding, or a chapter without one, undoes an active override. `context`
    // is not used.
    void Apply(const View* context, bool visible);

    static void Reflect(Engine::TypeBuilder<ViewAudioProfile>& t);
};

}  // namespace Tarn
