#pragma once
// Plays a sound key once on the sound channel (nothing for an empty key).
#include <string>

namespace Tarn::Puzzles::PuzzleSoundExt {

void PlayOneShot(const std::string& soundKey);

}  // namespace Tarn::Puzzles::PuzzleSoundExt
