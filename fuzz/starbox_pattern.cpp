// A star box pattern (and, after a '|', a stick list) read into the rules model, played for a
// bounded number of turns, ticks and automatic stick steps, and written back: the text it writes
// must read back as the same board.
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "game/Puzzles/StarBox/StarBox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TarnFuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t bar = text.find('|');
    const std::string_view pattern = text.substr(0, bar);
    const std::string_view sticks = bar == std::string_view::npos ? std::string_view{} : text.substr(bar + 1);
    auto box = Tarn::Puzzles::StarBox::StarBox::CreateWithJson(pattern, sticks);
    if (!box) return 0;
    for (int i = 0; i < 12; ++i) {
        if (i % 3 == 0) box->RotateClockwise();
        if (i % 5 == 0) box->RotateCounterClockwise();
        box->TriggerAuto(i % 4);
        const auto result = box->Tick();
        if (result.moveFromPos.size() != result.moveTowordPos.size()) __builtin_trap();
    }
    const std::string written = box->ToString();
    auto again = Tarn::Puzzles::StarBox::StarBox::CreateWithJson(written);
    if (!again || again->ToString() != written) __builtin_trap();
    return 0;
}
