#pragma once
// The reactive pieces of the platform live in namespace Engine::Rx: Observable (this file),
// Subject, ReactiveProperty, ReactiveCollection, Subscription, Unit.
//
// A cold stream: subscribing runs its subscribe function for that subscriber. Each subscriber
// is detached after an error or completion, and hears nothing after its subscription is
// disposed. Operators return new observables; nothing happens until a subscription.
//
// Timed and per-frame operators run on the frame loop (after-update phase) and read the game's
// scaled clock (Engine::Time), so a test drives them with World::Tick / RunFor.
//
//   auto s = subject.AsObservable().Where([](int v) { return v > 0; })
//                .Select([](int v) { return v * 2; })
//                .Subscribe([&](int v) { seen.push_back(v); });
//   s.Dispose();
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Exceptions.h"
#include "engine/rx/Observer.h"
#include "engine/rx/Subscription.h"

namespace Engine::Rx {

// What the from-event bridge keeps to unregister a handler: the handler itself, or for an
// Engine::Callback its identity alone.
template <class H>
H RemovalKey(const H& handler) {
    return handler;
}
template <class... A>
Callback<A...> RemovalKey(const Callback<A...>& handler) {
    return handler.Identity();
}

namespace detail {
// Frame-loop services for the timed operators (kept out of this header).
int AddFrameHook(std::function<void()> hook);
// A hook that runs once after every frame (the end-of-frame phase).
int AddEndOfFrameHook(std::function<void()> hook);
void RemoveFrameHook(int id);
double Now();
double UnscaledNow();
int FrameCount();

// The downstream observer of an operator, shared by the operator's three handlers. Copying an
// Observer copies its three functions, and each of those holds the observer below it, so copies
// at every stage of a chain multiply: a clock chain of five operators made tens of thousands of
// function copies per subscription. Shared, each stage costs one allocation.
template <class T>
class SharedObserver {
public:
    explicit SharedObserver(const Observer<T>& observer)
        : m_observer(std::make_shared<const Observer<T>>(observer)) {}
    void OnNext(const T& value) const { m_observer->OnNext(value); }
    void OnError(std::exception_ptr error) const { m_observer->OnError(error); }
    void OnCompleted() const { m_observer->OnCompleted(); }

private:
    std::shared_ptr<const Observer<T>> m_observer;
};
}  // namespace detail

// Which clock a timed operator reads: the scaled game time or the unscaled one.
enum class Clock { Scaled, Unscaled };

template <class T>
class Observable {
public:
    using ValueType = T;
    using SubscribeFn = std::function<Subscription(const Observer<T>&)>;

    // A stream that never emits.
    Observable() = default;
    explicit Observable(SubscribeFn subscribe)
        : m_subscribe(std::make_shared<SubscribeFn>(std::move(subscribe))) {}

    Subscription Subscribe(const Observer<T>& observer) const {
        if (!m_subscribe) return {};
        // The sink stops the subscriber after an error, a completion or a dispose, and disposes
        // upstream with it (also when the stream ends while it is still being subscribed). The
        // returned handle owns upstream; the sink, which the notification path keeps, can only
        // dispose it, so what upstream owns for this subscriber (a forwarding object) lasts as
        // long as the handle, or until the dispose.
        struct Sink {
            Subscription::Disposer upstream;
            bool stopped = false;
            bool subscribed = false;
            void Stop() {
                stopped = true;
                if (subscribed) upstream.Dispose();
            }
        };
        auto sink = std::make_shared<Sink>();
        const detail::SharedObserver<T> shared(observer);
        Observer<T> guarded;
        guarded.onNext = [sink, observer = shared](const T& v) {
            if (!sink->stopped) observer.OnNext(v);
        };
        guarded.onError = [sink, observer = shared](std::exception_ptr e) {
            if (sink->stopped) return;
            sink->Stop();
            observer.OnError(e);
        };
        guarded.onCompleted = [sink, observer = shared]() {
            if (sink->stopped) return;
            sink->Stop();
            observer.OnCompleted();
        };
        Subscription upstream = (*m_subscribe)(guarded);
        sink->upstream = upstream.AsDisposer();
        sink->subscribed = true;
        if (sink->stopped) upstream.Dispose();
        return Subscription::Create([sink] { sink->Stop(); }, std::make_shared<Subscription>(upstream));
    }
    template <class OnNext>
    requires(!std::is_same_v<std::decay_t<OnNext>, Observer<T>>) Subscription Subscribe(OnNext&& onNext)
    const {
        Observer<T> o;
        o.onNext = std::forward<OnNext>(onNext);
        return Subscribe(o);
    }
    template <class OnNext, class OnError>
    Subscription Subscribe(OnNext&& onNext, OnError&& onError) const {
        Observer<T> o;
        o.onNext = std::forward<OnNext>(onNext);
        o.onError = std::forward<OnError>(onError);
        return Subscribe(o);
    }
    template <class OnNext, class OnError, class OnCompleted>
    Subscription Subscribe(OnNext&& onNext, OnError&& onError, OnCompleted&& onCompleted) const {
        Observer<T> o;
        o.onNext = std::forward<OnNext>(onNext);
        o.onError = std::forward<OnError>(onError);
        o.onCompleted = std::forward<OnCompleted>(onCompleted);
        return Subscribe(o);
    }

    // ---- operators

    template <class F, class R = std::decay_t<std::invoke_result_t<F&, const T&>>>
    Observable<R> Select(F selector) const {
        Observable src = *this;
        return Observable<R>([src, selector](const Observer<R>& downstream) {
            const detail::SharedObserver<R> o(downstream);
            Observer<T> up;
            up.onNext = [o, selector](const T& v) { o.OnNext(selector(v)); };
            up.onError = [o](std::exception_ptr e) { o.OnError(e); };
            up.onCompleted = [o] { o.OnCompleted(); };
            return src.Subscribe(up);
        });
    }

    template <class F>
    Observable Where(F predicate) const {
        Observable src = *this;
        return Observable([src, predicate](const Observer<T>& downstream) {
            const detail::SharedObserver<T> o(downstream);
            Observer<T> up;
            up.onNext = [o, predicate](const T& v) {
                if (predicate(v)) o.OnNext(v);
            };
            up.onError = [o](std::exception_ptr e) { o.OnError(e); };
            up.onCompleted = [o] { o.OnCompleted(); };
            return src.Subscribe(up);
        });
    }

    // The values of both streams as they come; completes when both have completed.
    Observable Merge(const Observable& other) const { return Merge(std::vector<Observable>{*this, other}); }
    static Observable Merge(std::vector<Observable> sources) {
        return Observable([sources](const Observer<T>& downstream) {
            const detail::SharedObserver<T> o(downstream);
            auto left = std::make_shared<size_t>(sources.size());
            if (*left == 0) {
                o.OnCompleted();
                return Subscription();
            }
            auto group = std::make_shared<CompositeDisposable>();
            for (const auto& src : sources) {
                Observer<T> up;
                up.onNext = [o](const T& v) { o.OnNext(v); };
                up.onError = [o](std::exception_ptr e) { o.OnError(e); };
                up.onCompleted = [o, left] {
                    if (--*left == 0) o.OnCompleted();
                };
                group->Add(src.Subscribe(up));
            }
            return Subscription::Create([group] { group->Dispose(); });
        });
    }

    // The first value, then completion. A stream that completes empty ends in an error.
    Observable First() const {
        Observable src = *this;
        return Observable([src](const Observer<T>& downstream) {
            const detail::SharedObserver<T> o(downstream);
            Observer<T> up;
            auto done = std::make_shared<bool>(false);
            up.onNext = [o, done](const T& v) {
                if (*done) return;
                *done = true;
                o.OnNext(v);
                o.OnCompleted();
            };
            up.onError = [o](std::exception_ptr e) { o.OnError(e); };
            up.onCompleted = [o, done] {
                if (*done) return;
                o.OnError(
                    std::make_exception_ptr(InvalidOperationException("Sequence contains no elements.")));
            };
            return src.Subscribe(up);
        });
    }

    // The first value that satisfies the predicate, then completion; nothing is looked at after
    // it. A stream that completes before one comes ends in an error, as First() does.
    template <class F>
    Observable First(F predicate) const {
        return Where(std::move(predicate)).First();
    }

    // Each value that differs from the one before it (the first always passes).
    Observable DistinctUntilChanged() const {
        Observable src = *this;
        return Observable([src](const Observer<T>& downstream) {
            const detail::SharedObserver<T> o(downstream);
            auto last = std::make_shared<std::optional<T>>();
            Observer<T> up;
            up.onNext = [o, last](const T& v) {
                if (*last && **last == v) return;
                *last = v;
                o.OnNext(v);
            };
            up.onError = [o](std::exception_ptr e) { o.OnError(e); };
            up.onCompleted = [o] { o.OnCompleted(); };
            return src.Subscribe(up);
        });
    }

    // The values of consecutive windows of `seconds` of game time, one list per window (empty
    // lists included). The first window starts at the subscription; on completion the open
    // window is emitted before the completion.
    Observable<std::vector<T>> Buffer(double seconds) const {
        if (!(seconds > 0))
            throw ArgumentOutOfRangeException("Buffer: the window must be longer than 0 seconds.");
        Observable src = *this;
        return Observable<std::vector<T>>([src, seconds](const Observer<std::vector<T>>& downstream) {
            const detail::SharedObserver<std::vector<T>> o(downstream);
            struct State {
                std::vector<T> items;
                double windowStart = 0;
                int hook = 0;
            };
            auto st = std::make_shared<State>();
            st->windowStart = detail::Now();
            Observer<T> up;
            up.onNext = [st](const T& v) { st->items.push_back(v); };
            up.onError = [o](std::exception_ptr e) { o.OnError(e); };
            up.onCompleted = [o, st] {
                auto items = std::move(st->items);
                st->items.clear();
                o.OnNext(items);
                o.OnCompleted();
            };
            Subscription upstream = src.Subscribe(up);
            std::weak_ptr<State> weak = st;
            st->hook = detail::AddFrameHook([weak, o, seconds] {
                auto s = weak.lock();
                // A small tolerance keeps windows of whole frames from slipping by one frame.
                while (s && detail::Now() + 1e-9 >= s->windowStart + seconds) {
                    s->windowStart += seconds;
                    auto items = std::move(s->items);
                    s->items.clear();
                    o.OnNext(items);
                }
            });
            return Subscription::Create([st, upstream] {
                detail::RemoveFrameHook(st->hook);
                upstream.Dispose();
            });
        });
    }

    // Once every `frames` frames, the latest value that arrived since the last emission;
    // nothing when none arrived.
    Observable SampleFrame(int frames = 1) const {
        if (frames < 1) throw ArgumentOutOfRangeException("SampleFrame: the frame count must be at least 1.");
        Observable src = *this;
        return Observable([src, frames](const Observer<T>& downstream) {
            const detail::SharedObserver<T> o(downstream);
            struct State {
                std::optional<T> latest;
                int frame = 0;
                int hook = 0;
            };
            auto st = std::make_shared<State>();
            Observer<T> up;
            up.onNext = [st](const T& v) { st->latest = v; };
            up.onError = [o](std::exception_ptr e) { o.OnError(e); };
            up.onCompleted = [o] { o.OnCompleted(); };
            Subscription upstream = src.Subscribe(up);
            std::weak_ptr<State> weak = st;
            st->hook = detail::AddFrameHook([weak, o, frames] {
                auto s = weak.lock();
                if (!s || ++s->frame < frames) return;
                s->frame = 0;
                if (!s->latest) return;
                T v = std::move(*s->latest);
                s->latest.reset();
                o.OnNext(v);
            });
            return Subscription::Create([st, upstream] {
                detail::RemoveFrameHook(st->hook);
                upstream.Dispose();
            });
        });
    }

    // The first value, then nothing for `seconds`; the next value after that passes again.
    Observable ThrottleFirst(double seconds, Clock clock = Clock::Scaled) const {
        Observable src = *this;
        return Observable([src, seconds, clock](const Observer<T>& downstream) {
            const detail::SharedObserver<T> o(downstream);
            auto until = std::make_shared<std::optional<double>>();
            Observer<T> up;
            up.onNext = [o, until, seconds, clock](const T& v) {
                double now = clock == Clock::Scaled ? detail::Now() : detail::UnscaledNow();
                // A small tolerance keeps a value exactly `seconds` later from slipping a frame.
                if (*until && now + 1e-9 < **until) return;
                *until = now + seconds;
                o.OnNext(v);
            };
            up.onError = [o](std::exception_ptr e) { o.OnError(e); };
            up.onCompleted = [o] { o.OnCompleted(); };
            return src.Subscribe(up);
        });
    }

    // A value passes once `seconds` have gone by without a newer one (checked once per frame).
    Observable Debounce(double seconds) const {
        Observable src = *this;
        return Observable([src, seconds](const Observer<T>& downstream) {
            const detail::SharedObserver<T> o(downstream);
            struct State {
                std::optional<T> latest;
                double due = 0;
                int hook = 0;
            };
            auto st = std::make_shared<State>();
            Observer<T> up;
            up.onNext = [st, seconds](const T& v) {
                st->latest = v;
                st->due = detail::Now() + seconds;
            };
            up.onError = [o](std::exception_ptr e) { o.OnError(e); };
            up.onCompleted = [o, st] {
                if (st->latest) o.OnNext(*st->latest);
                st->latest.reset();
                o.OnCompleted();
            };
            // The frame check goes before the source's own frame work, so a value that falls
            // due in the frame a periodic source emits again still passes.
            std::weak_ptr<State> weak = st;
            st->hook = detail::AddFrameHook([weak, o] {
                auto s = weak.lock();
                if (!s || !s->latest || detail::Now() + 1e-9 < s->due) return;
                T v = std::move(*s->latest);
                s->latest.reset();
                o.OnNext(v);
            });
            Subscription upstream = src.Subscribe(up);
            return Subscription::Create([st, upstream] {
                detail::RemoveFrameHook(st->hook);
                upstream.Dispose();
            });
        });
    }

    // The last value of a burst, once `frames` frames have begun without a newer one: a value
    // of frame n passes at the end of frame n + frames (end-of-frame phase, after every
    // per-frame source), a newer value starting the count again. On completion a pending value
    // passes first.
    Observable DebounceFrame(int frames = 1) const {
        if (frames < 1)
            throw ArgumentOutOfRangeException("DebounceFrame: the frame count must be at least 1.");
        Observable src = *this;
        return Observable([src, frames](const Observer<T>& downstream) {
            const detail::SharedObserver<T> o(downstream);
            struct State {
                std::optional<T> latest;
                int dueFrame = 0;
                int hook = 0;
            };
            auto st = std::make_shared<State>();
            Observer<T> up;
            up.onNext = [st, frames](const T& v) {
                st->latest = v;
                st->dueFrame = detail::FrameCount() + frames;
            };
            up.onError = [o](std::exception_ptr e) { o.OnError(e); };
            up.onCompleted = [o, st] {
                if (st->latest) o.OnNext(*st->latest);
                st->latest.reset();
                o.OnCompleted();
            };
            std::weak_ptr<State> weak = st;
            st->hook = detail::AddEndOfFrameHook([weak, o] {
                auto s = weak.lock();
                if (!s || !s->latest || detail::FrameCount() < s->dueFrame) return;
                T v = std::move(*s->latest);
                s->latest.reset();
                o.OnNext(v);
            });
            Subscription upstream = src.Subscribe(up);
            return Subscription::Create([st, upstream] {
                detail::RemoveFrameHook(st->hook);
                upstream.Dispose();
            });
        });
    }

    // Each value `frames` frames later (counted at the frame loop's after-update phase).
    Observable DelayFrame(int frames = 1) const {
        if (frames < 0)
            throw ArgumentOutOfRangeException("DelayFrame: the frame count must not be negative.");
        Observable src = *this;
        return Observable([src, frames](const Observer<T>& downstream) {
            const detail::SharedObserver<T> o(downstream);
            struct State {
                std::vector<std::pair<int, T>> pending;  // frames left, value
                std::vector<T> spare;                    // the due list's buffer between frames
                int hook = 0;
            };
            auto st = std::make_shared<State>();
            Observer<T> up;
            up.onNext = [st, frames, o](const T& v) {
                if (frames == 0)
                    o.OnNext(v);
                else
                    st->pending.emplace_back(frames, v);
            };
            up.onError = [o](std::exception_ptr e) { o.OnError(e); };
            up.onCompleted = [o] { o.OnCompleted(); };
            Subscription upstream = src.Subscribe(up);
            std::weak_ptr<State> weak = st;
            st->hook = detail::AddFrameHook([weak, o] {
                auto s = weak.lock();
                if (!s || s->pending.empty()) return;
                // Moved out while the values go on, so an observer that makes more can't touch it.
                std::vector<T> due = std::move(s->spare);
                due.clear();
                for (auto& [left, v] : s->pending)
                    if (--left == 0) due.push_back(v);
                std::erase_if(s->pending, [](const auto& p) { return p.first <= 0; });
                for (const T& v : due) o.OnNext(v);
                due.clear();
                s->spare = std::move(due);
            });
            return Subscription::Create([st, upstream] {
                detail::RemoveFrameHook(st->hook);
                upstream.Dispose();
            });
        });
    }

    // ---- sources

    // The latest value of every source, in source order, each time any of them emits once all
    // have emitted at least once. Completes when all have completed (or when one completes
    // without ever emitting); the first error ends it. No sources: completes at once.
    static Observable<std::vector<T>> CombineLatest(std::vector<Observable> sources) {
        return Observable<std::vector<T>>([sources](const Observer<std::vector<T>>& downstream) {
            const detail::SharedObserver<std::vector<T>> o(downstream);
            struct State {
                std::vector<std::optional<T>> latest;
                size_t missing = 0;
                size_t running = 0;
            };
            auto st = std::make_shared<State>();
            st->latest.resize(sources.size());
            st->missing = st->running = sources.size();
            if (sources.empty()) {
                o.OnCompleted();
                return Subscription();
            }
            auto group = std::make_shared<CompositeDisposable>();
            for (size_t i = 0; i < sources.size(); ++i) {
                Observer<T> up;
                up.onNext = [o, st, i](const T& v) {
                    if (!st->latest[i]) --st->missing;
                    st->latest[i] = v;
                    if (st->missing > 0) return;
                    std::vector<T> values;
                    values.reserve(st->latest.size());
                    for (const auto& l : st->latest) values.push_back(*l);
                    o.OnNext(values);
                };
                up.onError = [o](std::exception_ptr e) { o.OnError(e); };
                up.onCompleted = [o, st, i] {
                    if (!st->latest[i] || --st->running == 0) o.OnCompleted();
                };
                group->Add(sources[i].Subscribe(up));
            }
            return Subscription::Create([group] { group->Dispose(); });
        });
    }

    static Observable Never() { return Observable(); }

    static Observable Empty() {
        return Observable([](const Observer<T>& downstream) {
            const detail::SharedObserver<T> o(downstream);
            o.OnCompleted();
            return Subscription();
        });
    }

    static Observable Return(T value) {
        return Observable([value](const Observer<T>& downstream) {
            const detail::SharedObserver<T> o(downstream);
            o.OnNext(value);
            o.OnCompleted();
            return Subscription();
        });
    }

    // The from-event bridge. For each subscriber, `conversion` makes the handler that forwards
    // to it, together with the object that exists only for that handler (owned by the
    // subscription); `add` registers the handler and `remove` unregisters it when the
    // subscription is disposed (once). When `add` throws, the subscriber receives the error and
    // an empty subscription.
    template <class H>
    static Observable FromEvent(
        std::function<std::pair<H, std::shared_ptr<void>>(const Observer<T>&)> conversion,
        std::function<void(const H&)> add, std::function<void(const H&)> remove) {
        return Observable([conversion, add, remove](const Observer<T>& downstream) {
            const detail::SharedObserver<T> o(downstream);
            auto [handler, owner] = conversion(downstream);
            try {
                add(handler);
            } catch (...) {
                o.OnError(std::current_exception());
                return Subscription();
            }
            // The dispose keeps only the handler's identity: the handler itself may own (through
            // what it captured) the very objects whose subscription this is.
            return Subscription::Create([key = RemovalKey(handler), remove] { remove(key); }, owner);
        });
    }

private:
    std::shared_ptr<const SubscribeFn> m_subscribe;
};

// A value per frame (after-update phase): 0, 1, 2 ... counted from the subscription.
inline Observable<int64_t> EveryUpdate() {
    return Observable<int64_t>([](const Observer<int64_t>& downstream) {
        const detail::SharedObserver<int64_t> o(downstream);
        auto count = std::make_shared<int64_t>(0);
        int hook = detail::AddFrameHook([o, count] { o.OnNext((*count)++); });
        return Subscription::Create([hook] { detail::RemoveFrameHook(hook); });
    });
}

// 0, 1, 2 ... once every `seconds` of game time from the subscription (checked once per frame;
// a frame that spans several periods emits them all).
inline Observable<int64_t> Interval(double seconds) {
    if (!(seconds > 0))
        throw ArgumentOutOfRangeException("Interval: the period must be longer than 0 seconds.");
    return Observable<int64_t>([seconds](const Observer<int64_t>& downstream) {
        const detail::SharedObserver<int64_t> o(downstream);
        struct State {
            double next = 0;
            int64_t count = 0;
        };
        auto st = std::make_shared<State>();
        st->next = detail::Now() + seconds;
        int hook = detail::AddFrameHook([st, o, seconds] {
            while (detail::Now() + 1e-9 >= st->next) {
                st->next += seconds;
                o.OnNext(st->count++);
            }
        });
        return Subscription::Create([hook] { detail::RemoveFrameHook(hook); });
    });
}

// A value once after every frame (end-of-frame phase), counted from the subscription.
inline Observable<int64_t> EveryEndOfFrame() {
    return Observable<int64_t>([](const Observer<int64_t>& downstream) {
        const detail::SharedObserver<int64_t> o(downstream);
        auto count = std::make_shared<int64_t>(0);
        int hook = detail::AddEndOfFrameHook([o, count] { o.OnNext((*count)++); });
        return Subscription::Create([hook] { detail::RemoveFrameHook(hook); });
    });
}

}  // namespace Engine::Rx
