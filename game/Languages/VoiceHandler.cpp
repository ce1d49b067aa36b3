#include "game/Languages/VoiceHandler.h"

namespace Tarn::Languages {

// No clips are played yet: no text has a voice line.
float VoiceHandler::Play(std::string_view, Engine::Transform*) {
    return 0;
}

}  // namespace Tarn::Languages
