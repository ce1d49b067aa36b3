#pragma once
// The empty notification of streams that carry no value.
namespace Engine::Rx {

struct Unit {
    friend bool operator==(Unit, Unit) { return true; }
};

}  // namespace Engine::Rx
