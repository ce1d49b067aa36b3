#pragma once
// The hands of every clock display in the loaded scenes, one line each:
// "Clock NPO/Ch1/Clock at 2:30: hour hand -75°, minute hand -180°".
#include <string>
#include <vector>

namespace Tarn::App {

std::vector<std::string> DescribeClocks();

}  // namespace Tarn::App
