#pragma once
// tarn's report of where the flow stands when the game opens: the record, the open nodes with
// their current actions, and the node the next step starts at.
#include <string>

#include "game/GameFlow/GameFlowBase.h"

namespace Tarn::App {

// "Flow: record 10101; open 10101 Talk Talk/Ch1/Intro (auto), 10102 Flag Flag/Ch1/AnswerA; next 10201"
std::string DescribeFlowOpening(GameFlow::GameFlowBase& flow);

}  // namespace Tarn::App
