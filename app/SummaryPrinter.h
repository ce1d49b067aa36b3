#pragma once
// The closing lines of a scripted run, once it has ended (to its last line or by a quit): where
// the story stands in the save, what is unlocked (the achievements complete, the chapters
// passed) and the photos kept, one "Summary:" line each.
#include <functional>
#include <string>

namespace Tarn::App {

void PrintSummary(const std::function<void(const std::string&)>& print);

}  // namespace Tarn::App
