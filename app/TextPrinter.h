#pragma once
// Prints the in-game texts as they show: each display's text when it starts fading in, and when
// it starts fading out and is gone, named by layer and font type ("Text Upper DeiChat: ...").
#include <functional>
#include <map>
#include <string>

#include "game/UI/Ingame/TextFadeState.h"

namespace Tarn::App {

class TextPrinter {
public:
    explicit TextPrinter(std::function<void(const std::string&)> print) : m_print(std::move(print)) {}
    // Once per frame.
    void Watch();

private:
    std::function<void(const std::string&)> m_print;
    struct Seen {
        UI::TextFadeState state = UI::TextFadeState::NoContent;
        bool shown = false;
    };
    std::map<std::string, Seen> m_states;
};

}  // namespace Tarn::App
