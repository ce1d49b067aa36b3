#pragma once
// Start-up: loads the game settings and the current branch's tables and logs what was loaded.
namespace Tarn::Settings {

// False, with the reason logged as an error, when the game cannot start on these settings.
bool LoadStartupSettings();

}  // namespace Tarn::Settings
