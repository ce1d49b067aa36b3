#pragma once
// A disposable subscription. Copies share one state: disposing any of them disposes the
// subscription, and disposing it again does nothing. A subscription can own the objects that
// exist only for it (a forwarding object); they are released when it is disposed.
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class MonoBehaviour;
}

namespace Engine::Rx {

class CompositeDisposable;

class Subscription {
public:
    // An empty subscription: disposing it does nothing.
    Subscription() = default;

    static Subscription Create(std::function<void()> onDispose, std::shared_ptr<void> owned = {}) {
        Subscription s;
        s.m_state = std::make_shared<State>();
        s.m_state->onDispose = std::move(onDispose);
        s.m_state->owned = std::move(owned);
        return s;
    }

    void Dispose() const {
        if (!m_state || m_state->disposed) return;
        m_state->disposed = true;
        auto onDispose = std::move(m_state->onDispose);
        m_state->onDispose = nullptr;
        auto owned = std::move(m_state->owned);  // released after the dispose action has run
        if (onDispose) onDispose();
    }
    bool IsDisposed() const { return !m_state || m_state->disposed; }

    // Disposed when the component's destruction is processed.
    const Subscription& AddTo(MonoBehaviour* component) const;
    const Subscription& AddTo(CompositeDisposable& group) const;

private:
    struct State {
        std::function<void()> onDispose;
        std::shared_ptr<void> owned;
        bool disposed = false;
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

inline const Subscription& Subscription::AddTo(CompositeDisposable& group) const {
    group.Add(*this);
    return *this;
}

}  // namespace Engine::Rx
