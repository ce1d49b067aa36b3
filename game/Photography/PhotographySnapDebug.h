#pragma once
// The snapshot's debug view. For now only the log: the judgement's lines reach the engine log
// through it; the drawing modes come with the snap controller.
#include <string_view>

namespace Tarn::PhotographySystem {

class PhotographySnapDebug {
public:
    void Log(std::string_view msg);
};

}  // namespace Tarn::PhotographySystem
