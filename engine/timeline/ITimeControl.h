#pragma once
// What a time-control clip drives: a component the director tells when its clip begins, where
// the director's time stands inside the clip (seconds from the clip's start), and when it ends.
namespace Engine {

class ITimeControl {
public:
    virtual ~ITimeControl() = default;
    virtual void SetTime(double time) = 0;
    virtual void OnControlTimeStart() = 0;
    virtual void OnControlTimeStop() = 0;
};

}  // namespace Engine
