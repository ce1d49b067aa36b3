#pragma once
// Plain-object singletons, created on first use of I() and kept for the rest of the process.
// Managers hide their constructor and befriend Singleton<T>.
namespace Basalt {

template <class T>
class Singleton {
public:
    static T* I() {
        if (!s_instance) s_instance = CreateInstance();
        return s_instance;
    }

private:
    static T* CreateInstance() { return new T(); }  // never released, as the process owns it
    static inline T* s_instance = nullptr;
};

}  // namespace Basalt
