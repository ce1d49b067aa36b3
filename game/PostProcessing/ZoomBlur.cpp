/*
 * Registers the zoom-blur setting and exposes its four parameters twice, by name for reflection
 * and by address for the volume system; a new parameter has to be added to both lists.
 */
#include "game/PostProcessing/ZoomBlur.h"

#include "engine/reflection/Registration.h"

template struct Engine::AutoRegister<ZoomBlur>;

void ZoomBlur::Reflect(Engine::TypeBuilder<ZoomBlur>& t) {
    t.Base<Engine::VolumeComponent>();
    t.Field("focusPower", &ZoomBlur::focusPower);
    t.Field("focusDetail", &ZoomBlur::focusDetail);
    t.Field("focusScreenPosition", &ZoomBlur::focusScreenPosition);
    t.Field("referenceResolutionX", &ZoomBlur::referenceResolutionX);
}

void ZoomBlur::ListParameters(std::vector<Engine::VolumeParameterBase*>& out) {
    out.insert(out.end(), {&focusPower, &focusDetail, &focusScreenPosition, &referenceResolutionX});
}
