#pragma once
// What a scripted run prints of the books in the running puzzle: the book opening and closing,
// each page turn as it starts (by hand or automatic) and the spread it leaves shown, the page
// the controller stands on, the page-number row's current spread and the tab clicked. Every
// line goes through the front end's own printer, so a script's `until` sees it.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Lifetime.h"

namespace Tarn::App {

class BookPrinter {
public:
    using PrintFn = std::function<void(const std::string&)>;
    explicit BookPrinter(PrintFn print) : m_print(std::move(print)) {}
    const Engine::Lifetime& GetLifetime() const { return m_life; }

    // Once per frame: what changed since the last frame.
    void Watch();

private:
    struct Seen {
        int state = -1;
        int paper = -1;
        int page = -2;
        int number = -2;
        bool turning = false;
        bool tabsHeard = false;
    };
    PrintFn m_print;
    std::map<const void*, Seen> m_seen;
    Engine::Lifetime m_life;
};

}  // namespace Tarn::App
