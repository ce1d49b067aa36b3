#pragma once
// A disposable subscription. Copies share one state: disposing any of them disposes the
// subscription, and disposing it again does nothing. A subscription can own the objects that
// exist only for it (a forwarding object); they go when it is disposed or when its last handle
// is dropped. Dropping the handles without a dispose does not unsubscribe by itself.
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class MonoBehaviour;
}

namespace Engine::Rx {

class CompositeDisposable;

class Subscription {
    struct Core {
        std::function<void()> onDispose;
        bool disposed = false;
        void Dispose() {
            if (disposed) return;
            disposed = true;
            auto fn = std::move(onDispose);
            onDispose = nullptr;
            if (fn) fn();
        }
    };

public:
    // An empty subscription: disposing it does nothing.
    Subscription() = default;

    static Subscription Create(std::function<void()> onDispose, std::shared_ptr<void> owned = {}) {
        Subscription s;
        s.m_state = std::make_shared<State>();
        s.m_state->core = std::make_shared<Core>();
        s.m_state->core->onDispose = std::move(onDispose);
        s.m_state->owned = std::move(owned);
        return s;
    }

    void Dispose() const {
        if (!m_state) return;
        m_state->core->Dispose();
        auto owned = std::move(m_state->owned);  // released after the dispose action has run
    }
    bool IsDisposed() const { return !m_state || m_state->core->disposed; }

    // Disposes the subscription without owning what it owns (the stream's own path back to its
    // source keeps one of these, so a forwarding object never owns itself through it).
    class Disposer {
    public:
        Disposer() = default;
        void Dispose() const {
            if (m_core) m_core->Dispose();
        }

    private:
        friend class Subscription;
        explicit Disposer(std::shared_ptr<Core> c) : m_core(std::move(c)) {}
        std::shared_ptr<Core> m_core;
    };
    Disposer AsDisposer() const { return m_state ? Disposer(m_state->core) : Disposer(); }

    // Disposed when the component's destruction is processed.
    const Subscription& AddTo(MonoBehaviour* component) const;
    const Subscription& AddTo(CompositeDisposable& group) const;

private:
    struct State {
        std::shared_ptr<Core> core;
        std::shared_ptr<void> owned;
    };
    std::shared_ptr<State> m_state;
};

// Subscriptions disposed together; one added after the group was disposed is disposed at once.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(Subscription s) {
        if (m_disposed) {
            s.Dispose();
            return;
        }
        m_items.push_back(std::move(s));
    }
    void Dispose() {
        if (m_disposed) return;
        m_disposed = true;
        auto items = std::move(m_items);
        m_items.clear();
        for (auto& s : items) s.Dispose();
    }
    bool IsDisposed() const { return m_disposed; }
    size_t Count() const { return m_items.size(); }

private:
    std::vector<Subscription> m_items;
    bool m_disposed = false;
};

// Holds one subscription at a time: setting a new one disposes the one before it. Once the
// holder is disposed, whatever is set is disposed at once.
class SerialDisposable {
public:
    SerialDisposable() = default;
    SerialDisposable(const SerialDisposable&) = delete;
    SerialDisposable& operator=(const SerialDisposable&) = delete;
    ~SerialDisposable() = default;  // dropping the holder does not unsubscribe by itself

    void SetDisposable(Subscription s) {
        if (m_disposed) {
            s.Dispose();
            return;
        }
        Subscription old = std::move(m_current);
        m_current = std::move(s);
        old.Dispose();
    }
    const Subscription& Disposable() const { return m_current; }
    void Dispose() {
        if (m_disposed) return;
        m_disposed = true;
        Subscription old = std::move(m_current);
        m_current = Subscription();
        old.Dispose();
    }
    bool IsDisposed() const { return m_disposed; }

private:
    Subscription m_current;
    bool m_disposed = false;
};

inline const Subscription& Subscription::AddTo(CompositeDisposable& group) const {
    group.Add(*this);
    return *this;
}

}  // namespace Engine::Rx
