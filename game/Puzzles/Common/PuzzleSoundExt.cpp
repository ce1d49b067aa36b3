/*
 * Forwards a sound key to the audio manager, letting callers pass an unset field unchecked.
 */
#include "game/Puzzles/Common/PuzzleSoundExt.h"

#include "audio/VixAudioManager.h"

namespace Tarn::Puzzles::PuzzleSoundExt {

void PlayOneShot(const std::string& soundKey) {
    if (!soundKey.empty()) Vix::VixAudioManager::I()->Sound().PlayOneShot(soundKey);
}

}  // namespace Tarn::Puzzles::PuzzleSoundExt
