#pragma once
// The base of typed identifiers: a concrete id type derives directly from Identity<T> and is
// final, so that ids of different kinds are told apart although their values share a type.
//
//   class ItemId final : public Basalt::Identity<std::string> {
//   public:
//       explicit ItemId(std::string id) : Identity(std::move(id)) {}
//   };
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Format.h"

namespace Basalt {

template <class T>
class Identity {
public:
    using IdType = T;
    virtual ~Identity() = default;

    const T& Id() const { return m_id; }

    // Same concrete type and equal ids.
    bool Equals(const Identity& other) const { return typeid(*this) == typeid(other) && m_id == other.m_id; }
    // Equal ids whatever the concrete types (the untyped form of equality).
    bool EqualsObject(const Identity& other) const { return m_id == other.m_id; }
    friend bool operator==(const Identity& left, const Identity& right) { return left.Equals(right); }

    size_t GetHashCode() const { return std::hash<T>{}(m_id); }
    std::string ToString() const { return Engine::Format("{0}", m_id); }

protected:
    explicit Identity(T id) : m_id(std::move(id)) {}
    Identity(const Identity&) = default;
    Identity& operator=(const Identity&) = default;

private:
    T m_id;
};

// Equality over identifiers that may be missing: two missing are equal, one missing is not.
template <class T>
bool IdentityEquals(const Identity<T>* left, const Identity<T>* right) {
    if (!left || !right) return left == right;
    return left->Equals(*right);
}

namespace detail {
// Whether `base` is one of the classes `type` names in its own base list (not a base of a base).
// The language cannot list direct bases, so this reads the run-time type information.
bool DerivesDirectlyFrom(const std::type_info& type, const std::type_info& base);
}  // namespace detail

// A concrete identifier type: final, derived from Identity<T> and constructible from its id. The
// serialiser also wants Identity<T> as its direct base, which only the run time can tell
// (IsDirectIdentity).
template <class D>
concept IdentityType = requires {
    typename D::IdType;
}
&&std::derived_from<D, Identity<typename D::IdType>>&& std::is_final_v<D>&&
    std::constructible_from<D, typename D::IdType>;

template <IdentityType D>
bool IsDirectIdentity() {
    return detail::DerivesDirectlyFrom(typeid(D), typeid(Identity<typename D::IdType>));
}

}  // namespace Basalt

template <Basalt::IdentityType D>
struct std::hash<D> {
    size_t operator()(const D& id) const { return id.GetHashCode(); }
};
