#pragma once
// What the interactive points ask of the story flow: whether its open node's current action is
// (type, key), and the hand-over of a tap (the flow ends a click it waits for on that point,
// else the fallback runs). NPManager fills these from the flow controller it is given; tests give
// a fake flow.
#include <functional>
#include <string>
#include <string_view>

#include "game/GameFlow/GameFlowType.h"

namespace Tarn {

struct NPFlowQueries {
    std::function<bool(GameFlow::GameFlowType, std::string_view)> IsCurrentFlow;
    std::function<void(const std::string&, std::function<void()>)> CheckAndClickNP;
};

}  // namespace Tarn
