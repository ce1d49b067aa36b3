#pragma once
// How a rotation tween given as Euler angles turns towards them.
namespace Engine {

enum class RotateMode {
    Fast,           // each angle the short way round (at most 180 degrees)
    FastBeyond360,  // by the plain difference of the angles, which may exceed a full turn
};

}  // namespace Engine
