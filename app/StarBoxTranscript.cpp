/*
 * Turns the star box's command reports into transcript lines and hands them to a print callback.
 * WatchStarBox subscribes to the puzzle's handler, and the subscriptions it returns must be kept
 * by the caller for as long as lines are wanted.
 */
#include "app/StarBoxTranscript.h"

#include "engine/core/Format.h"
#include "engine/reflection/EnumInfo.h"
#include "game/Puzzles/StarBox/PuzzleStarBox.h"
#include "game/Puzzles/StarBox/StarBoxHandler.h"

namespace Tarn::App {

namespace {
std::string ResultName(Puzzles::StarBox::NodeType type) {
    switch (type) {
        case Puzzles::StarBox::NodeType::Unknown:
            return "Unknown";
        case Puzzles::StarBox::NodeType::Empty:
            return "Empty";
        case Puzzles::StarBox::NodeType::Player:
            return "Player";
        case Puzzles::StarBox::NodeType::Enemy:
            return "Enemy";
        default:
            // A value without a name above prints as its number, so the line still shows which
            // result it was.
            return std::to_string(static_cast<int>(type));
    }
}
}  // namespace

std::string DescribeStarBoxCommand(const Puzzles::StarBox::StarBoxCommandReport& report) {
    std::string moves;
    const auto& from = report.result.moveFromPos;
    const auto& to = report.result.moveTowordPos;
    // The two lists are paired by index, and the shorter one ends the loop. Each move brings its
    // own leading space, as " none" does, which is why the format below has no space after
    // "moves".
    for (size_t k = 0; k < from.size() && k < to.size(); ++k)
        moves += Engine::Format(" ({0},{1})>({2},{3})", from[k].x, from[k].y, to[k].x, to[k].y);
    return Engine::Format("StarBox {0}: gravity ({1}, {2}), moves{3}, result {4}", report.command,
                          report.gravity.x, report.gravity.y, moves.empty() ? std::string(" none") : moves,
                          ResultName(report.result.winningNodeType));
}

std::vector<Engine::Rx::Subscription> WatchStarBox(Puzzles::StarBox::PuzzleStarBox& puzzle,
                                                   std::function<void(const std::string&)> print) {
    std::vector<Engine::Rx::Subscription> subscriptions;
    Puzzles::StarBox::StarBoxHandler* handler = puzzle.handler();
    // Without a handler there is nothing to watch: the caller gets an empty list and no lines.
    if (!handler) return subscriptions;
    subscriptions.push_back(handler->commandObservable().Subscribe(
        [print](const Puzzles::StarBox::StarBoxCommandReport& r) { print(DescribeStarBoxCommand(r)); }));
    // Copied into the callback, so the win line does not go back to the puzzle for its key.
    const std::string key = puzzle.Key();
    subscriptions.push_back(handler->onCompleteObservable().Subscribe(
        [print, key](Engine::Rx::Unit) { print("StarBox win " + key); }));
    return subscriptions;
}

}  // namespace Tarn::App
