#pragma once
// Plain-object singletons, created on first use of I() and kept for the rest of the process (a
// world reset drops the instance, so the next I() makes a fresh one). Managers hide their
// constructor and befriend Singleton<T>.
#include "engine/loop/WorldReset.h"
namespace Basalt {

template <class T>
class Singleton {
public:
    static T* I() {
        if (!s_instance) s_instance = CreateInstance();
        return s_instance;
    }

private:
    static T* CreateInstance() {
        [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] {
            delete s_instance;
            s_instance = nullptr;
        });
        return new T();
    }
    static inline T* s_instance = nullptr;
};

}  // namespace Basalt
