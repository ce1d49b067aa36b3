/*
 * Binds the row fields eventName, inherited from the sender base, and delay for reflection.
 */
#include "game/Utilities/VixAudios/CinemaAudioEvent.h"

namespace Tarn::Utilities {

void CinemaAudioEvent::Reflect(Engine::TypeBuilder<CinemaAudioEvent>& t) {
    t.Field("eventName", &CinemaAudioEvent::eventName);
    t.Field("delay", &CinemaAudioEvent::delay);
}

}  // namespace Tarn::Utilities
