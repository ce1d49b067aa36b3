#pragma once
// A required settings asset could not be loaded, or lacks a part the game cannot start without.
#include <stdexcept>

namespace Tarn::Settings {

class SettingNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Tarn::Settings
