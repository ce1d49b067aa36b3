#pragma once
// The control block an engine object shares with every handle to it.

namespace Engine {

class Object;

// Shared by an object and every handle to it; outlives the object while handles remain.
struct ObjState {
    Object* object = nullptr;
    bool alive = true;
};

}  // namespace Engine
