#pragma once
// Scene-component singletons. I() returns the registered instance; else, unless the registered
// instance was destroyed, the first active component of the type in the loaded scenes; else a
// new object "__<Type> (Singleton)" carrying a new component. The first instance to register
// survives scene loads; a duplicate loses its component at the end of the frame.
//
// Subclasses that override Awake or OnDestroy call the base first. After the base Awake,
// IsDuplicate() tells a duplicate, which must skip its own set-up.
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"

namespace Basalt {

namespace detail {
std::string ToUpper(std::string_view s);
}

template <class T>
class MonoSingleton : public Engine::MonoBehaviour {
public:
    static T* I() {
        RegisterReset();
        if (T* t = s_instance.get()) return t;
        if (s_isDestroyed) return nullptr;
        T* found = FindExistingInstance();
        if (!found) found = CreateNewInstance();
        if (found && found != s_instance.get()) {
            s_instance = Engine::Ref<T>(found);
            // Found before its own creation handler ran: it must survive scene loads as well.
            Engine::Object::DontDestroyOnLoad(found->gameObject());
        }
        return found;
    }

    static bool IsAwakened() { return s_isAwakened; }
    static bool IsStarted() { return s_isStarted; }
    static bool IsDestroyed() { return s_isDestroyed; }

    // Switches this instance's trace lines on (set by scene authors; off on created instances).
    bool PrintTrace = false;

    void Awake() override {
        RegisterReset();
        T* first = this->gameObject()->template GetComponent<T>();
        if (!s_instance) {
            s_instance = Engine::Ref<T>(first);
            Engine::Object::DontDestroyOnLoad(this->gameObject());
        } else if (first != s_instance.get()) {
            m_isDuplicate = true;
            PrintWarn("Found a duplicated instance of a Singleton with type {0} in the GameObject {1}",
                      TypeLabel(), this->gameObject()->name());
            NotifyInstanceRepeated();
            return;
        }
        if (s_isAwakened) return;
        PrintLog("Awake() Singleton with type {0} in the GameObject {1}", TypeLabel(),
                 this->gameObject()->name());
        SingletonAwakened();
        s_isAwakened = true;
    }

    // A subclass with its own Start that does not call this one is never traced or marked
    // started, as the original's hidden start handler behaves.
    void Start() override {
        if (s_isStarted) return;
        PrintLog("Start() Singleton with type {0} in the GameObject {1}", TypeLabel(),
                 this->gameObject()->name());
        SingletonStarted();
        s_isStarted = true;
    }

    void OnDestroy() override {
        if (s_instance.Raw() != static_cast<T*>(this)) return;
        s_isDestroyed = true;
        PrintLog("Destroy() Singleton with type {0} in the GameObject {1}", TypeLabel(),
                 this->gameObject()->name());
        SingletonDestroyed();
    }

    bool IsDuplicate() const { return m_isDuplicate; }

protected:
    virtual void SingletonAwakened() {}
    virtual void SingletonStarted() {}
    virtual void SingletonDestroyed() {}
    // Default: the duplicate component (not its object) is destroyed at the end of the frame.
    virtual void NotifyInstanceRepeated() {
        if (T* c = this->gameObject()->template GetComponent<T>()) Engine::Object::Destroy(c);
    }

    template <class... A>
    void PrintLog(std::string_view str, const A&... args) const {
        if (PrintTrace) Engine::Debug::Log(Trace(str, args...), this);
    }
    template <class... A>
    void PrintWarn(std::string_view str, const A&... args) const {
        if (PrintTrace) Engine::Debug::LogWarning(Trace(str, args...), this);
    }
    template <class... A>
    void PrintError(std::string_view str, const A&... args) const {
        if (PrintTrace) Engine::Debug::LogError(Trace(str, args...), this);
    }

private:
    std::string_view TypeLabel() const { return this->GetTypeName(); }
    template <class... A>
    std::string Trace(std::string_view str, const A&... args) const {
        return Engine::Format("<b>[{0}][{1}] {2} </b>", Engine::Time::frameCount(),
                              detail::ToUpper(this->GetTypeName()), Engine::Format(str, args...));
    }
    // A fresh world has no instance of any kind yet, destroyed or not.
    static void RegisterReset() {
        [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] {
            s_instance.Reset();
            s_isAwakened = s_isStarted = s_isDestroyed = false;
        });
    }
    static T* FindExistingInstance() { return Engine::FindObjectOfType<T>(); }
    static T* CreateNewInstance() {
        auto* go = Engine::GameObject::Create("__" + std::string(Engine::TypeName<T>()) + " (Singleton)");
        return go->template AddComponent<T>();
    }

    static inline Engine::Ref<T> s_instance;
    static inline bool s_isAwakened = false;
    static inline bool s_isStarted = false;
    static inline bool s_isDestroyed = false;
    bool m_isDuplicate = false;
};

// A MonoSingleton with nothing added.
template <class T>
class ComponentSingleton : public MonoSingleton<T> {};

// A ComponentSingleton with nothing added.
template <class T>
class ManagerBase : public ComponentSingleton<T> {};

}  // namespace Basalt
