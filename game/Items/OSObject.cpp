/*
 * Start schedules Fade by name, so that string must match the one registered in Reflect; Fade then
 * tweens the object's text to zero alpha, if it has a text.
 */
#include "game/Items/OSObject.h"

#include "engine/core/Invoker.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace Tarn::Items {

void OSObject::Start() {
    Engine::Invoker::Invoke(this, "Fade", 1.0f);
}

void OSObject::Fade() {
    if (Engine::Text* text = GetComponent<Engine::Text>()) Engine::UITweens::DOFade(text, 0, 1.0f);
}

void OSObject::Reflect(Engine::TypeBuilder<OSObject>& t) {
    t.Method("Fade", &OSObject::Fade);
}

namespace {
const Engine::RegisterComponent<OSObject> kOSObjectComponent;
}  // namespace

}  // namespace Tarn::Items
