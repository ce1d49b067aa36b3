#pragma once
// The game's entry component. For now it holds the resource trace of the load queue; the
// start-up sequence joins it with the game flow.
#include <string>

namespace Tarn {

class Main {
public:
    // "# 資源管理 => " + log at information level; always on.
    static void DebugLog_Resource(const std::string& log);
};

}  // namespace Tarn
