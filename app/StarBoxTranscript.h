#pragma once
// The star box's lines of a transcript: each command with its gravity, its single-cell moves and
// its tick's result ("StarBox Rotate 90: gravity (1, 0), moves (1,0)>(2,0), result Unknown"),
// and the win ("StarBox win Puzzle/Ch1/StarBox").
#include <functional>
#include <string>
#include <vector>

#include "engine/rx/Subscription.h"

namespace Tarn::Puzzles::StarBox {
class PuzzleStarBox;
struct StarBoxCommandReport;
}  // namespace Tarn::Puzzles::StarBox

namespace Tarn::App {

std::string DescribeStarBoxCommand(const Puzzles::StarBox::StarBoxCommandReport& report);
// Prints the puzzle's lines through `print` for as long as the subscriptions live.
std::vector<Engine::Rx::Subscription> WatchStarBox(Puzzles::StarBox::PuzzleStarBox& puzzle,
                                                   std::function<void(const std::string&)> print);

}  // namespace Tarn::App
