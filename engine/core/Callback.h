#pragma once
// A callback with identity: (target, operation). Two callbacks are equal when they are bound to
// the same target and the same operation, which is what register/unregister pairs rely on.
// Bound member functions and free functions call through a plain function pointer (no heap);
// a lambda needs an explicit identity (target and a key) so that it can be removed again.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

template <class... Args>
class ListenerList;

namespace detail {
template <auto M>
struct OperationTag {
    static constexpr char id = 0;
};
template <class C>
std::shared_ptr<ObjState> LifeOf(C* target) {
    if constexpr (std::is_base_of_v<Object, C>) {
        return target ? target->State() : nullptr;
    } else if constexpr (requires(C * c) { c->GetLifetime().State(); }) {
        return target ? target->GetLifetime().State() : nullptr;
    } else {
        return {};
    }
}
}  // namespace detail

template <class... Args>
class Callback {
public:
    Callback() = default;

    // Callback<int>::Bind<&Foo::OnValue>(foo)
    template <auto Method, class C>
    static Callback Bind(C* target) {
        Callback cb;
        cb.m_target = target;
        cb.m_context = target;
        cb.m_operation = &detail::OperationTag<Method>::id;
        cb.m_thunk = [](const void* t, Args... args) {
            (static_cast<C*>(const_cast<void*>(t))->*Method)(args...);
        };
        cb.SetLife(detail::LifeOf(target));
        return cb;
    }

    // Callback<>::Static<&FreeFunction>()
    template <auto Fn>
    static Callback Static() {
        Callback cb;
        cb.m_operation = &detail::OperationTag<Fn>::id;
        cb.m_thunk = [](const void*, Args... args) { Fn(args...); };
        return cb;
    }

    // A lambda or other callable, identified by (target, key). The key is any stable address
    // (a static variable, a member) that tells this operation apart from others of the target.
    template <class F, class C = void>
    static Callback Make(C* target, const void* key, F&& fn) {
        Callback cb;
        cb.m_target = const_cast<std::remove_const_t<C>*>(target);
        cb.m_operation = key;
        auto holder = std::make_shared<std::function<void(Args...)>>(std::forward<F>(fn));
        cb.m_context = holder.get();
        cb.m_fn = std::move(holder);
        cb.m_thunk = [](const void* f, Args... args) {
            (*static_cast<const std::function<void(Args...)>*>(f))(args...);
        };
        if constexpr (!std::is_void_v<C>) {
            cb.SetLife(detail::LifeOf(const_cast<std::remove_const_t<C>*>(target)));
        }
        return cb;
    }

    // A callable with no target whose identity is the key alone.
    template <class F>
    static Callback Make(const void* key, F&& fn) {
        return Make<F, void>(static_cast<void*>(nullptr), key, std::forward<F>(fn));
    }

    void operator()(Args... args) const {
        if (m_thunk) m_thunk(m_context, args...);
    }
    explicit operator bool() const { return m_thunk != nullptr; }

    // A callback equal to this one that calls nothing and keeps nothing alive (for removing a
    // registration later without holding on to what the callable captured).
    Callback Identity() const {
        Callback id = *this;
        id.m_fn.reset();
        id.m_context = nullptr;
        id.m_thunk = [](const void*, Args...) {};
        return id;
    }

    // An equal callback whose target reads as gone from the start (what a weak list keeps for
    // a callback without a lifetime: it is never called).
    Callback Expired() const {
        Callback gone = *this;
        gone.m_life.reset();
        gone.m_alive = NeverAlive();
        gone.m_hasLife = true;
        return gone;
    }

    void* Target() const { return m_target; }
    const void* Operation() const { return m_operation; }
    // The target's lifetime (engine objects and plain objects with GetLifetime()).
    bool HasLifetime() const { return m_hasLife; }
    std::weak_ptr<ObjState> Life() const { return m_life; }
    // False once a target with a lifetime is gone (destroyed object, ended Lifetime). One load:
    // raises check it for every handler.
    bool TargetAlive() const { return m_alive->alive; }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a.m_target == b.m_target && a.m_operation == b.m_operation;
    }

private:
    friend class ListenerList<Args...>;
    using Thunk = void (*)(const void*, Args...);

    // The state blocks callbacks point at when their target has no lifetime, or none any more.
    static const ObjState* AlwaysAlive() {
        static const ObjState state{nullptr, true};
        return &state;
    }
    static const ObjState* NeverAlive() {
        static const ObjState state{nullptr, false};
        return &state;
    }
    void SetLife(const std::shared_ptr<ObjState>& life) {
        m_hasLife = life != nullptr;
        m_life = life;
        m_alive = life ? life.get() : AlwaysAlive();
    }

    // What a call reads first, side by side. The thunk gets one pointer: the target of a bound
    // member, the callable of a lambda.
    Thunk m_thunk = nullptr;
    const void* m_context = nullptr;
    const ObjState* m_alive = AlwaysAlive();  // the target's flag (kept by m_life)
    void* m_target = nullptr;
    const void* m_operation = nullptr;
    std::shared_ptr<const void> m_fn;
    // Holds the target's small state block (not the target) so that its flag can be read
    // without first asking whether the block is still there.
    std::shared_ptr<ObjState> m_life;
    bool m_hasLife = false;
};

using Action = Callback<>;

}  // namespace Engine
