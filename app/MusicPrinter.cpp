/*
 * Turns one audio instruction into a printable line by looking its operation up in a fixed table;
 * an operation not in the table gives no line.
 */
#include "app/MusicPrinter.h"

#include <string_view>

namespace Tarn::App {

std::optional<std::string> DescribeMusic(const Vix::AudioInstruction& i) {
    struct Kind {
        std::string_view operation;
        std::string_view text;
        bool bracketDetail;
    };
    static constexpr Kind kKinds[] = {
        {"MusicPlay", "Music play", true},
        {"MusicCross", "Music cross-fade", true},
        {"MusicVerticalMix", "Music vertical mix", false},
        {"MusicVerticalMixNaive", "Music vertical mix (same time)", false},
        {"MusicStop", "Music stops", true},
        {"Stinger", "Stinger", true},
        {"AmbienceJoin", "Ambience joins", true},
        {"AmbienceLeave", "Ambience leaves", true},
        {"AmbienceClear", "Ambience clears", true},
    };
    for (const Kind& kind : kKinds) {
        if (i.Operation != kind.operation) continue;
        std::string line(kind.text);
        if (!i.Key.empty()) line += " " + i.Key;
        // Detail follows the key in brackets, "Music play K (D)", except for the two vertical
        // mixes, whose detail goes on bare, as in "at 12.5 s (fade 2)".
        if (!i.Detail.empty()) line += kind.bracketDetail ? " (" + i.Detail + ")" : " " + i.Detail;
        return line;
    }
    return std::nullopt;
}

}  // namespace Tarn::App
