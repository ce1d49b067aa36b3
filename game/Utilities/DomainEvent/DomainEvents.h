#pragma once
// The game's typed event bus. Each exact event type T has one handler list, chosen when the
// code is built by the kind T declares (IDomainEvent.h):
//   value events  HolderValue<T>: handlers held strongly; each gets the raiser's own value
//                 (const&, not a copy: no handler can change what the next one sees, and the
//                 raiser leaves it as it is until Raise returns); changes made to the list
//                 while a raise of T runs take effect, in order, when the outermost raise of
//                 T ends, also when a handler throws;
//   class events  Holder<T>: targets held weakly (see WeakDelegate); each raise calls a
//                 snapshot of the live handlers with the raiser's std::shared_ptr.
// A raise reaches only the handlers registered for exactly T, in registration order, before
// it returns; a handler that throws ends the raise and the exception reaches the raiser. A
// member handler's target needs a lifetime (an engine object, or GetLifetime()): a handler
// whose target is gone is never called, and leaves the list at the end of the outermost raise.
//
//   DomainEvents::Register<&Bar::OnPend>(this);        // void Bar::OnPend(const OnPuzzlePend&)
//   DomainEvents::Raise(Puzzles::OnPuzzlePend{"Puzzle/Ch1/Safe"});
//   DomainEvents::Unregister<&Bar::OnPend>(this);
//   DomainEvents::Raise(std::make_shared<ActionEvent>(ActionType::Puzzle, ActionState::End, key));
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/events/ListenerList.h"
#include "engine/loop/WorldReset.h"
#include "engine/rx/Observable.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"
#include "game/Utilities/DomainEvent/WeakDelegate.h"

namespace Tarn::Utilities {

namespace detail {
template <class M>
struct MemberEventOf;
template <class C, class E>
struct MemberEventOf<void (C::*)(const E&)> {
    using Event = E;
};
template <class C, class E>
struct MemberEventOf<void (C::*)(const std::shared_ptr<E>&)> {
    using Event = E;
};
template <class C, class E>
struct MemberEventOf<void (C::*)(const E&) const> : MemberEventOf<void (C::*)(const E&)> {};
template <class C, class E>
struct MemberEventOf<void (C::*)(const std::shared_ptr<E>&) const>
    : MemberEventOf<void (C::*)(const std::shared_ptr<E>&)> {};

template <class C>
concept HasLifetime = std::is_base_of_v<Engine::Object, C> || requires(C* c) {
    c->GetLifetime().State();
};
}  // namespace detail

class DomainEvents {
public:
    // What a handler of T receives: the value for value events, the object for class events.
    template <IDomainEvent T>
    using Arg = std::conditional_t<ValueDomainEvent<T>, T, std::shared_ptr<T>>;
    template <IDomainEvent T>
    using Handler = Engine::Callback<const Arg<T>&>;

    // ---- raise

    template <ValueDomainEvent T>
    static void Raise(const T& args) {
        HolderValue<T>::Invoke(args);
    }
    // Class events travel under the type named: Raise<AudioEventSenderBase>(itemAudioEvent)
    // reaches the AudioEventSenderBase handlers only.
    template <ClassDomainEvent T>
    static void Raise(const std::shared_ptr<T>& args) {
        Holder<T>::Invoke(args);
    }

    // ---- register / unregister

    template <IDomainEvent T>
    static void Register(const Handler<T>& callback) {
        if constexpr (ValueDomainEvent<T>)
            HolderValue<T>::Add(callback);
        else
            Holder<T>::Add(callback);
    }
    // Removes one earlier registration of an equal handler (same target, same operation).
    template <IDomainEvent T>
    static void Unregister(const Handler<T>& callback) {
        if constexpr (ValueDomainEvent<T>)
            HolderValue<T>::Remove(callback);
        else
            Holder<T>::Remove(callback);
    }

    // A member handler, its event type read from its parameter:
    //   void OnAction(const std::shared_ptr<ActionEvent>&)  or  void OnDrag(const DragEvent&).
    template <auto Method, class C>
    static void Register(C* target) {
        Register<MemberEvent<Method>>(Bind<Method>(target));
    }
    template <auto Method, class C>
    static void Unregister(C* target) {
        Unregister<MemberEvent<Method>>(Bind<Method>(target));
    }
    template <auto Method, class C>
    static Handler<typename detail::MemberEventOf<decltype(Method)>::Event> Bind(C* target) {
        return Bind<MemberEvent<Method>, Method>(target);
    }

    // A member handler on another event type than its parameter's, such as a handler of the
    // audio senders' base registered for each kind of sender:
    //   DomainEvents::Register<ItemAudioEvent, &GameFlowBase::TryTriggerAudioEvent>(this);
    template <IDomainEvent T, auto Method, class C>
    static void Register(C* target) {
        Register<T>(Bind<T, Method>(target));
    }
    template <IDomainEvent T, auto Method, class C>
    static void Unregister(C* target) {
        Unregister<T>(Bind<T, Method>(target));
    }
    template <IDomainEvent T, auto Method, class C>
    static Handler<T> Bind(C* target) {
        // A value-event handler of an object deleted without unregistering would be called into
        // freed memory, and a class-event one would never be called at all.
        static_assert(detail::HasLifetime<C>,
                      "a member handler needs a target with a lifetime (an engine object, or a "
                      "GetLifetime() returning an Engine::Lifetime)");
        return Handler<T>::template Bind<Method>(target);
    }

    // ---- observable

    // A new observable of T; each subscription registers its own forwarding handler and
    // disposing it unregisters that handler (once). The subscription owns the forwarding
    // object, so on a class event delivery lasts exactly as long as the subscription.
    template <IDomainEvent T>
    static Engine::Rx::Observable<Arg<T>> RegisterAsObservable() {
        using A = Arg<T>;
        using H = Handler<T>;
        std::function<std::pair<H, std::shared_ptr<void>>(const Engine::Rx::Observer<A>&)> conversion =
            [](const Engine::Rx::Observer<A>& observer) {
                auto fwd = std::make_shared<Forwarder<A>>(observer);
                H handler;
                if constexpr (ValueDomainEvent<T>) {
                    // Held strongly by the list until the subscription is disposed.
                    handler = H::Make(fwd.get(), &Forwarder<A>::kKey,
                                      [fwd](const A& e) { fwd->observer.OnNext(e); });
                } else {
                    // Held weakly; kept alive while it forwards, in case the subscriber lets go.
                    std::weak_ptr<Forwarder<A>> weak = fwd;
                    handler = H::Make(fwd.get(), &Forwarder<A>::kKey, [weak](const A& e) {
                        if (auto f = weak.lock()) f->observer.OnNext(e);
                    });
                }
                return std::pair<H, std::shared_ptr<void>>(handler, fwd);
            };
        return Engine::Rx::Observable<A>::template FromEvent<H>(conversion, &AddAdapter<T>,
                                                                &RemoveAdapter<T>);
    }

    // ---- diagnostics

    // Entries in T's list (for class events: dead entries not yet pruned by a raise included).
    template <IDomainEvent T>
    static size_t HandlerCount() {
        if constexpr (ValueDomainEvent<T>)
            return HolderValue<T>::Count();
        else
            return Holder<T>::Count();
    }
    // Raises of T in progress (value events; 0 when idle).
    template <ValueDomainEvent T>
    static int32_t RaiseDepth() {
        return HolderValue<T>::InvokeCount();
    }

private:
    template <auto Method>
    using MemberEvent = typename detail::MemberEventOf<decltype(Method)>::Event;

    template <class A>
    struct Forwarder {
        static constexpr char kKey = 0;
        explicit Forwarder(Engine::Rx::Observer<A> o) : observer(std::move(o)) {}
        const Engine::Lifetime& GetLifetime() const { return life; }
        Engine::Rx::Observer<A> observer;
        Engine::Lifetime life;
    };
    template <class T>
    static void AddAdapter(const Handler<T>& h) {
        Register<T>(h);
    }
    template <class T>
    static void RemoveAdapter(const Handler<T>& h) {
        Unregister<T>(h);
    }

    // Strong list of one value event type. Changes made during a raise of T wait for the end
    // of the outermost raise of T (the Deferred walk rule): a handler removed meanwhile is still
    // called in it, one added is called from the next raise on. A handler whose target is gone
    // is skipped and leaves the list when the outermost raise ends.
    template <class T>
    class HolderValue {
    public:
        using Callback = Engine::Callback<const T&>;

        static void Add(const Callback& cb) {
            if (!s_resetRegistered) {
                Engine::WorldReset::Register([] { s_actions.list.Clear(); });
                s_resetRegistered = true;
            }
            s_actions.list.Add(cb);
        }
        static void Remove(const Callback& cb) { s_actions.list.Remove(cb); }
        static void Invoke(const T& args) { s_actions.list.Invoke(args); }
        static size_t Count() { return s_actions.list.Count(); }
        static int32_t InvokeCount() { return s_actions.list.Depth(); }

    private:
        // Ready before any code runs, so that a raise tests no guard, and never destroyed, so
        // that a static object's destructor may still unregister. The world's reset forgets
        // this type's handlers: a handler registered before the reset never hears a raise made
        // after it. The reset is registered with the first handler.
        union Actions {
            constexpr Actions() : list(Engine::WalkRule::Deferred) {}
            ~Actions() {}
            Engine::ListenerList<const T&> list;
        };
        static inline constinit Actions s_actions;
        static inline constinit bool s_resetRegistered = false;
    };

    // Weak list of one class event type.
    template <class T>
    class Holder {
    public:
        using Callback = Engine::Callback<const std::shared_ptr<T>&>;

        static void Add(const Callback& cb) {
            if (!s_resetRegistered) {
                Engine::WorldReset::Register([] { s_handlers.delegate.SetTarget(std::nullopt); });
                s_resetRegistered = true;
            }
            s_handlers.delegate.Combine(cb);
        }
        static void Remove(const Callback& cb) { s_handlers.delegate.Remove(cb); }
        // Calls the live handlers in place, as a snapshot would (no copy of the list).
        static void Invoke(const std::shared_ptr<T>& args) { s_handlers.delegate.Invoke(args); }
        static size_t Count() { return s_handlers.delegate.Count(); }

    private:
        // As the value lists: ready before any code runs (a raise tests no guard), never
        // destroyed, and forgotten by the world's reset, which is registered with the first
        // handler.
        union Handlers {
            constexpr Handlers() : delegate() {}
            ~Handlers() {}
            WeakDelegate<Callback> delegate;
        };
        static inline constinit Handlers s_handlers;
        static inline constinit bool s_resetRegistered = false;
    };
};

}  // namespace Tarn::Utilities
