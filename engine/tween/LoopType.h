#pragma once
// How a looping tween begins its next loop.
namespace Engine {

enum class LoopType {
    Restart,      // from the start again
    Yoyo,         // back and forth
    Incremental,  // on from where the last loop ended (sequences restart instead)
};

}  // namespace Engine
